#include "calendar/date_text_messages.h"

#include <cstdio>
#include <optional>

#include "calendar/accepted_ranges.h"
#include "calendar/date_text.h"
#include "calendar/tables/era_table.h"
#include "text/cp932.h"

namespace {

std::string number(int n) { return std::to_string(n); }

// A number the reader stopped counting at: what was typed is longer than
// any message should repeat, and is only said to be too large.
bool too_large(int typed) { return typed >= kDateTextNumberCap || typed <= -kDateTextNumberCap; }

// A name as typed, in Shift_JIS; what has no Shift_JIS form shows as '?'.
std::string to_cp932(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    const std::optional<std::string> code =
        c >= 0x20 && c != 0x7F ? Code_Point_To_Cp932(c) : std::nullopt;
    out += code ? *code : std::string("?");
  }
  return out;
}

// The era, the reign or 旧暦, as the date is written.
std::string name_of(const tagWrittenDate& w) {
  switch (w.kind) {
    case DateKind::kEra: return Era_table[w.table_index].label;
    case DateKind::kReign: return Reign_table[w.table_index].label;
    case DateKind::kLunarYear: return "旧暦";
  }
  return "";
}

std::string year_text(const tagWrittenDate& w) { return name_of(w) + number(w.year) + "年"; }

std::string month_text(const tagWrittenDate& w) {
  return year_text(w) + (w.leap ? "閏" : "") + number(w.month) + "月";
}

std::string era_list(const tagDateConversion& c, const char* joint) {
  std::string names;
  for (int i = 0; i < c.in_force_count; ++i) {
    if (i > 0) names += joint;
    names += Era_table[c.in_force[i]].label;
  }
  return names;
}

// The reading of 2033 that puts a leap month where `w` asks for one: 旧暦2033年閏7月
// or 閏11月, or 旧暦2034年閏1月 (in an era's years too); 0 for any other leap month.
int leap_2033_reading_asked(const tagWrittenDate& w) {
  if (!w.leap || w.kind == DateKind::kReign) return 0;
  const int year = w.kind == DateKind::kEra ? Era_table[w.table_index].start_year + w.year - 1 : w.year;
  if (year == 2033 && (w.month == 7 || w.month == 11)) return w.month;
  if (year == 2034 && w.month == 1) return 1;
  return 0;
}

std::string day_text(std::int32_t day_number) { return Civil_Date_Text(Civil_Date(day_number)); }

}  // namespace

std::string Written_Date_Text(const tagWrittenDate& w) { return month_text(w) + number(w.day) + "日"; }

std::string Date_Conversion_Line(const tagDateConversion& c) {
  const char* calendar = c.day_number < kGregorianFirstDayNumber ? "ユリウス暦" : "グレゴリオ暦";
  return Written_Date_Text(c.written) + " = " + Civil_Date_Text(c.civil) + " (" + calendar + ")";
}

std::string Date_Conversion_Line_Japanese(const tagDateConversion& c) {
  const char* calendar = c.day_number < kGregorianFirstDayNumber ? "ユリウス暦" : "グレゴリオ暦";
  // The first year of an era or a reign is written 元年 (明治元年), as the title names it.
  const tagWrittenDate& w = c.written;
  const std::string written = w.kind != DateKind::kLunarYear && w.year == 1
                                  ? name_of(w) + "元年" + (w.leap ? "閏" : "") + number(w.month) + "月" +
                                        number(w.day) + "日"
                                  : Written_Date_Text(w);
  return written + " = " + std::to_string(c.civil.year) + "年" + std::to_string(c.civil.month) +
         "月" + std::to_string(c.civil.day) + "日（" + calendar + "）";
}

std::string Date_Conversion_Note(const tagDateConversion& c) {
  if (!c.outside_era || c.written.kind != DateKind::kEra) return "";
  const tagEra& era = Era_table[c.written.table_index];
  const std::string named = era.label;
  const std::string when = c.day_number < era.first_day ? named + " began on " + day_text(era.first_day)
                                                        : named + " ended on " + day_text(era.last_day);
  if (c.in_force_count == 0) return when + "; no era was in force on that day";
  return when + "; " + era_list(c, " and ") + (c.in_force_count > 1 ? " were" : " was") +
         " in force on that day";
}

std::string Date_Conversion_Note_Japanese(const tagDateConversion& c) {
  if (!c.outside_era || c.written.kind != DateKind::kEra) return "";
  if (c.in_force_count == 0) return "この日に元号はありません。";
  return "この日の元号は" + era_list(c, "と") + "です。";
}

std::string Date_Refusal_Message(const tagDateConversion& c) {
  const tagWrittenDate& w = c.written;
  switch (c.refusal) {
    case DateRefusal::kNone:
      return "";
    case DateRefusal::kMalformed:
      return "cannot read the date at character " + number(c.text_position + 1) +
             ": write an era (or 旧暦), the year and 年, an optional 閏, the month and 月, the day and 日, "
             "e.g. 天正10年6月2日";
    case DateRefusal::kUnknownEra:
      return "unknown era \"" + to_cp932(c.unknown) +
             "\": not an era from 大化 to 令和, nor an emperor of the years without an era";
    case DateRefusal::kYearNotReached:
      if (too_large(w.year)) return name_of(w) + " has years 1 to " + number(c.limit) + ": the year is too large";
      return name_of(w) + " has years 1 to " + number(c.limit) + ", not " + number(w.year);
    case DateRefusal::kNoSuchLeapMonth:
      if (const int reading = leap_2033_reading_asked(w))
        return year_text(w) + " has no leap month " + number(w.month) + " in the reading of 2033 chosen (" +
               (c.limit == 0 ? std::string("it has none") : "its leap month is 閏" + number(c.limit) + "月") +
               "): --leap-2033 " + number(reading) +
               " reads it so (in the window, the button 閏月 at the right end of the strip)";
      if (c.limit == 0) return year_text(w) + " has no leap month";
      return year_text(w) + " has no leap month " + number(w.month) + ": its leap month is 閏" +
             number(c.limit) + "月";
    case DateRefusal::kMonthOutOfRange:
      if (too_large(w.month)) return "the month is too large: months are 1 to 12";
      return "month " + number(w.month) + " does not exist: months are 1 to 12";
    case DateRefusal::kDayOutOfRange:
      if (too_large(w.day)) return month_text(w) + " has " + number(c.limit) + " days: the day is too large";
      return month_text(w) + " has " + number(c.limit) + " days: there is no day " + number(w.day);
    case DateRefusal::kMissingMeijiDays:
      return Written_Date_Text(w) +
             " never existed: 明治5年12月2日 (1872-12-31) was followed by 明治6年1月1日 (1873-01-01)";
    case DateRefusal::kLunarYearOutside:
      if (too_large(w.year))
        return std::string("the lunar year is too ") + (w.year > 0 ? "large" : "far back") +
               ": the month table holds the lunar years " + number(kYearRange.low) + " to " + number(kYearRange.high);
      return "lunar year " + number(w.year) + " is outside the month table, which holds the lunar years " +
             number(kYearRange.low) + " to " + number(kYearRange.high);
    case DateRefusal::kPastAlmanac:
      if (too_large(w.year))
        return name_of(w) + ": the year is too large: the almanac ends on " + number(kYearRange.high) + "-12-31";
      return Written_Date_Text(w) + " falls after " + number(kYearRange.high) + "-12-31, the last day of the almanac";
  }
  return "";
}

std::string Date_Refusal_Message_Japanese(const tagDateConversion& c) {
  const tagWrittenDate& w = c.written;
  switch (c.refusal) {
    case DateRefusal::kNone:
      return "";
    case DateRefusal::kMalformed:
      return "日付として読めません（例: 天正10年6月2日）。";
    case DateRefusal::kUnknownEra:
      return "「" + to_cp932(c.unknown) + "」という元号はありません。";
    case DateRefusal::kYearNotReached:
      return name_of(w) + "は" + number(c.limit) + "年までです。";
    case DateRefusal::kNoSuchLeapMonth:
      if (const int reading = leap_2033_reading_asked(w))
        return month_text(w) + "はいまの読み方にありません。右端のボタン「閏月」で選べます（--leap-2033 " +
               number(reading) + "）。";
      if (c.limit == 0) return year_text(w) + "に閏月はありません。";
      return year_text(w) + "の閏月は閏" + number(c.limit) + "月です。";
    case DateRefusal::kMonthOutOfRange:
      return "月は1から12までです。";
    case DateRefusal::kDayOutOfRange:
      return month_text(w) + "は" + number(c.limit) + "日までです。";
    case DateRefusal::kMissingMeijiDays:
      return "明治5年12月2日の翌日は明治6年1月1日です。";
    case DateRefusal::kLunarYearOutside:
      return "旧暦の年は" + number(kYearRange.low) + "年から" + number(kYearRange.high) + "年までです。";
    case DateRefusal::kPastAlmanac:
      return number(kYearRange.high) + "年12月31日より後の日付です。";
  }
  return "";
}

std::string Date_Text_Help() {
  return std::string("  DATE may also be a date of the Japanese calendar; the output then begins\n"
         "              with a line such as 天正10年6月2日 = 1582-06-21 (ユリウス暦):\n"
         "              ERA YEAR年 [閏]MONTH月 DAY日 in an era from 大化 to 令和, of the\n"
         "              main line or the northern court (天正10年6月2日, 元禄十五年十二月十四日,\n"
         "              元亀元年8月1日; 元 is year 1). Up to 明治5年12月2日 the month and day\n"
         "              are those of the old lunisolar calendar, from 明治6年1月1日 Gregorian.\n"
         "              A date of an era's first or last year outside the era's days is\n"
         "              counted by the year and noted (\"note\" in JSON).\n"
         "              EMPEROR天皇 YEAR年 ... for the years without an era, counted as the\n"
         "              year-view line counts them: 推古天皇12年4月3日 or (推古天皇)12年4月3日.\n"
         "              旧暦YEAR年 [閏]MONTH月 DAY日 (or 旧...) in a lunar year of the old\n"
         "              calendar, named by the civil year of its New Year, ") +
         number(kYearRange.low) + " to " + number(kYearRange.high) + ":\n" +
         "              旧暦2023年閏2月29日, 旧二〇二三年閏二月二十九日, 旧暦-525年8月20日.\n"
         "              Numbers are Arabic digits (half- or full-width) or kanji: 一 to 九,\n"
         "              十, 二十三, 廿, 卅 up to 99, and for years also digit by digit with 〇\n"
         "              (二〇二三). Spaces between the parts are ignored. A date that does\n"
         "              not exist (元亀5年, a leap month the year lacks, a day past the end\n"
         "              of its month, 明治5年12月3日 to 30日) is refused with status 2.\n";
}
