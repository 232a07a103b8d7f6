// From a date written in an era, a reign or a lunar year to the civil date:
// dated events, the ends of eras, the round trips and every refusal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calendar/date_conversion.h"
#include "calendar/date_reading_message.h"
#include "calendar/date_text_messages.h"
#include "calendar/tables/era_table.h"
#include "calendar/tables/kyuureki_table.h"
#include "date_text_input.h"
#include "text/cp932.h"

namespace {

// The lines programs read are UTF-8; this file's literals are Shift_JIS.
std::string english_refusal(const tagDateConversion& c) { return Utf8_To_Cp932(Date_Refusal_Message(c)); }
std::string conversion_line(const tagDateConversion& c) { return Utf8_To_Cp932(Date_Conversion_Line(c)); }
std::string conversion_note(const tagDateConversion& c) { return Utf8_To_Cp932(Date_Conversion_Note(c)); }

std::string civil(const tagDateConversion& c) {
  return c.refusal == DateRefusal::kNone ? Civil_Date_Text(c.civil) : "refused: " + english_refusal(c);
}

struct DatedEvent {
  const char8_t* text;
  const char* civil;  // Julian up to 1582-10-04, Gregorian from 1582-10-15
  const char* in_force;  // the era in force that day when not the one named, else ""
  const char* event_and_source;
};

class DatedEvents : public testing::TestWithParam<DatedEvent> {};

TEST_P(DatedEvents, ConvertToTheirCivilDates) {
  const DatedEvent& e = GetParam();
  const tagDateConversion c = convert_utf8(e.text);
  EXPECT_EQ(civil(c), e.civil) << e.event_and_source;
  EXPECT_EQ(c.outside_era, e.in_force[0] != '\0') << e.event_and_source;
  if (c.outside_era) {
    ASSERT_EQ(c.in_force_count, 1);
    EXPECT_STREQ(Era_table[c.in_force[0]].label, e.in_force);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WellKnown, DatedEvents,
    testing::Values(
        DatedEvent{u8"天正10年6月2日", "1582-06-21", "",
                   "本能寺の変; news.livedoor.com/topics/detail/7787174 (1582年6月21日)"},
        DatedEvent{u8"天正十年六月二日", "1582-06-21", "", "本能寺の変 in kanji numerals"},
        DatedEvent{u8"元禄15年12月14日", "1703-01-30", "",
                   "赤穂浪士の討ち入り; itasawasyobou.com/blog/chusingura (1703年1月30日)"},
        DatedEvent{u8"慶長5年9月15日", "1600-10-21", "",
                   "関ヶ原の戦い; wwwsp.sekigahara-movie.com/about/sekigahara.html (西暦1600年10月21日)"},
        DatedEvent{u8"安政7年3月3日", "1860-03-24", "",
                   "桜田門外の変; www.pahoo.org/culture/numbers/year/j1860-jp.shtm (1860年3月24日)"},
        // 万延 began on 3月18日, so the same day written in 万延元年 lies before it.
        DatedEvent{u8"万延元年3月3日", "1860-03-24", "安政",
                   "桜田門外の変 as president.jp/articles/-/2571 dates it (新暦3月24日)"},
        DatedEvent{u8"慶応3年10月14日", "1867-11-09", "", "大政奉還の上表; bunshun.jp/articles/-/4832"},
        DatedEvent{u8"慶応3年10月15日", "1867-11-10", "", "大政奉還の勅許; bunshun.jp/articles/-/4832"},
        DatedEvent{u8"慶応3年6月9日", "1867-07-10", "", "船中八策; bunshun.jp/articles/-/4832"},
        DatedEvent{u8"推古天皇12年4月3日", "0604-05-06", "",
                   "十七条憲法; worldhistoryeye.jp/hiatari/2018/05/06 (604年5月6日, 旧暦4月3日)"},
        DatedEvent{u8"(推古天皇)12年4月3日", "0604-05-06", "", "the same as the year-view line writes it"},
        // 2月11日 in the Gregorian reckoning (紀元節) is 2月18日 in the Julian.
        DatedEvent{u8"神武天皇元年1月1日", "-0659-02-18", "",
                   "神武天皇即位; weblio.jp 即位年月日について (紀元前660年2月11日, Gregorian)"},
        DatedEvent{u8"旧暦2023年閏2月29日", "2023-04-19", "", "the month table's leap second month of 2023"},
        DatedEvent{u8"明治5年12月2日", "1872-12-31", "", "the last day of the old calendar"},
        DatedEvent{u8"明治6年1月1日", "1873-01-01", "", "the first Gregorian day"},
        DatedEvent{u8"旧暦1872年12月3日", "1873-01-01", "", "a lunar year runs on past the reform"},
        DatedEvent{u8"昭和64年1月7日", "1989-01-07", "", "the last day of 昭和"},
        DatedEvent{u8"昭和64年1月8日", "1989-01-08", "平成", "平成 began that day"},
        DatedEvent{u8"令和元年5月1日", "2019-05-01", "", "令和 began that day"},
        // 天正 began on 元亀4年7月28日.
        DatedEvent{u8"元亀4年8月1日", "1573-08-28", "天正", "counted by the year, 天正 in force"},
        DatedEvent{u8"天正元年7月27日", "1573-08-24", "元亀", "the last day of 元亀 written in 天正"},
        // 明治 was proclaimed on 慶応4年9月8日.
        DatedEvent{u8"明治元年1月1日", "1868-01-25", "慶応", "明治 applied back to the New Year"}));

// Where the courts counted different eras, the note names both.
TEST(DateConversion, NamesTheErasOfBothCourtsInForce) {
  const tagDateConversion c = convert_utf8(u8"明徳元年2月1日");  // before 明徳 began in the north
  ASSERT_EQ(c.refusal, DateRefusal::kNone);
  ASSERT_TRUE(c.outside_era);
  ASSERT_EQ(c.in_force_count, 2);
  EXPECT_STREQ(Era_table[c.in_force[0]].label, "元中");
  EXPECT_STREQ(Era_table[c.in_force[1]].label, "康応");
  EXPECT_EQ(conversion_note(c), "明徳 began on 1390-04-12; 元中 and 康応 were in force on that day");
  EXPECT_EQ(Date_Conversion_Note_Japanese(c), "この日の元号は元中と康応です。");

  // The north's 明徳3年 is the south's 元中9年 up to the reunion.
  EXPECT_EQ(civil(convert_utf8(u8"明徳3年1月1日")), civil(convert_utf8(u8"元中9年1月1日")));
  EXPECT_FALSE(convert_utf8(u8"明徳3年1月1日").outside_era);
  const tagDateConversion reunion = convert_utf8(u8"元中9年閏10月5日");
  EXPECT_EQ(civil(reunion), "1392-11-19");
  ASSERT_TRUE(reunion.outside_era);
  EXPECT_STREQ(Era_table[reunion.in_force[0]].label, "明徳");
  EXPECT_FALSE(convert_utf8(u8"元中9年閏10月4日").outside_era);
}

TEST(DateConversion, TellsWhenNoEraWasInForce) {
  const tagDateConversion c = convert_utf8(u8"大化元年1月1日");
  ASSERT_EQ(c.refusal, DateRefusal::kNone);
  EXPECT_TRUE(c.outside_era);
  EXPECT_EQ(c.in_force_count, 0);
  EXPECT_EQ(conversion_note(c), "大化 began on 0645-07-17; no era was in force on that day");
  EXPECT_EQ(Date_Conversion_Note_Japanese(c), "この日に元号はありません。");
}

TEST(DateConversion, WritesTheLineAndNoteTheCommandLinePrints) {
  EXPECT_EQ(conversion_line(convert_utf8(u8"天正10年6月2日")), "天正10年6月2日 = 1582-06-21 (ユリウス暦)");
  // The reform: 1582-10-04 (Julian) was followed by 1582-10-15 (Gregorian).
  EXPECT_EQ(conversion_line(convert_utf8(u8"天正十年九月十八日")), "天正10年9月18日 = 1582-10-04 (ユリウス暦)");
  EXPECT_EQ(conversion_line(convert_utf8(u8"天正十年九月十九日")),
            "天正10年9月19日 = 1582-10-15 (グレゴリオ暦)");
  EXPECT_EQ(conversion_line(convert_utf8(u8"旧二〇二三年閏二月二十九日")),
            "旧暦2023年閏2月29日 = 2023-04-19 (グレゴリオ暦)");
  EXPECT_EQ(conversion_line(convert_utf8(u8"推古天皇12年4月3日")),
            "(推古天皇)12年4月3日 = 0604-05-06 (ユリウス暦)");
  const tagDateConversion genki = convert_utf8(u8"元亀4年8月1日");
  EXPECT_EQ(conversion_note(genki), "元亀 ended on 1573-08-24; 天正 was in force on that day");
  EXPECT_EQ(Date_Conversion_Note_Japanese(genki), "この日の元号は天正です。");
  EXPECT_EQ(conversion_note(convert_utf8(u8"天正10年6月2日")), "");
}

// Every day of the month table in the almanac's range: civil date, its
// old-calendar date by lunar year, and back to the same day.
TEST(DateConversion, EveryDayOfTheMonthTableComesBack) {
  for (std::int32_t day = Kyuureki_first_day[0]; day <= kAlmanacLastDay; ++day) {
    const tagCivilDate date = Civil_Date(day);
    const tagOldCalendarDate old = Old_Calendar_Date(date);
    ASSERT_TRUE(old.found) << Civil_Date_Text(date);
    const tagDateConversion back =
        Convert_Written_Date({DateKind::kLunarYear, -1, old.lunar_year, old.leap, old.month, old.day});
    ASSERT_EQ(back.refusal, DateRefusal::kNone) << Civil_Date_Text(date) << ": " << english_refusal(back);
    ASSERT_EQ(back.day_number, day) << Civil_Date_Text(date);
  }
  EXPECT_FALSE(Old_Calendar_Date({-666, 2, 5}).found);
  const tagOldCalendarDate first = Old_Calendar_Date({-666, 2, 6});
  EXPECT_EQ(first.lunar_year, -666);
  EXPECT_EQ(first.month, 1);
  EXPECT_EQ(first.day, 1);
}

// The first and the last day of every era, written in the era, give back
// those days, and lie within the era.
TEST(DateConversion, FirstAndLastDayOfEveryEraComeBack) {
  for (int i = 0; i < kEraCount; ++i) {
    const tagEra& e = Era_table[i];
    const tagDateConversion first =
        Convert_Written_Date({DateKind::kEra, i, 1, e.start_leap == 1, e.start_month, e.start_day});
    EXPECT_EQ(first.day_number, e.first_day) << e.label << ": " << english_refusal(first);
    EXPECT_FALSE(first.outside_era) << e.label;

    const tagCivilDate last = Civil_Date(e.last_day);
    tagWrittenDate written{DateKind::kEra, i, e.end_year - e.start_year + 1, false, last.month, last.day};
    if (e.end_year < 1873) {
      // An era followed by one that began on New Year's Day ends in the year before.
      const tagOldCalendarDate old = Old_Calendar_Date(last);
      ASSERT_TRUE(old.lunar_year == e.end_year || old.lunar_year == e.end_year - 1) << e.label;
      written.year = old.lunar_year - e.start_year + 1;
      written.leap = old.leap;
      written.month = old.month;
      written.day = old.day;
    }
    const tagDateConversion back = Convert_Written_Date(written);
    EXPECT_EQ(back.day_number, e.last_day) << e.label << ": " << english_refusal(back);
    EXPECT_FALSE(back.outside_era) << e.label;
  }
}

struct Refusal {
  const char8_t* text;
  DateRefusal why;
  const char* english;
  const char* japanese;
};

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, NameTheFactInOneLine) {
  const Refusal& r = GetParam();
  const tagDateConversion c = convert_utf8(r.text);
  EXPECT_EQ(c.refusal, r.why);
  EXPECT_EQ(english_refusal(c), r.english);
  EXPECT_EQ(Date_Refusal_Message_Japanese(c), r.japanese);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, Refusals,
    testing::Values(
        Refusal{u8"天下10年6月2日", DateRefusal::kUnknownEra,
                "unknown era \"天下\": not an era from 大化 to 令和, nor an emperor of the years without an era",
                "「天下」という元号はありません。"},
        Refusal{u8"元亀5年1月1日", DateRefusal::kYearNotReached, "元亀 has years 1 to 4, not 5", "元亀は4年までです。"},
        Refusal{u8"令和83年1月1日", DateRefusal::kYearNotReached, "令和 has years 1 to 82, not 83",
                "令和は82年までです。"},
        Refusal{u8"建武6年1月1日", DateRefusal::kYearNotReached, "建武 has years 1 to 5, not 6", "建武は5年までです。"},
        Refusal{u8"天武天皇15年1月1日", DateRefusal::kYearNotReached, "(天武天皇) has years 1 to 14, not 15",
                "(天武天皇)は14年までです。"},
        Refusal{u8"旧暦2023年閏3月1日", DateRefusal::kNoSuchLeapMonth,
                "旧暦2023年 has no leap month 3: its leap month is 閏2月", "旧暦2023年の閏月は閏2月です。"},
        Refusal{u8"旧暦2024年閏1月1日", DateRefusal::kNoSuchLeapMonth, "旧暦2024年 has no leap month",
                "旧暦2024年に閏月はありません。"},
        Refusal{u8"令和5年閏2月1日", DateRefusal::kNoSuchLeapMonth, "令和5年 has no leap month",
                "令和5年に閏月はありません。"},
        Refusal{u8"旧暦2023年1月30日", DateRefusal::kDayOutOfRange, "旧暦2023年1月 has 29 days: there is no day 30",
                "旧暦2023年1月は29日までです。"},
        Refusal{u8"令和5年2月29日", DateRefusal::kDayOutOfRange, "令和5年2月 has 28 days: there is no day 29",
                "令和5年2月は28日までです。"},
        Refusal{u8"天正10年6月31日", DateRefusal::kDayOutOfRange, "天正10年6月 has 30 days: there is no day 31",
                "天正10年6月は30日までです。"},
        Refusal{u8"天正10年閏6月0日", DateRefusal::kNoSuchLeapMonth, "天正10年 has no leap month",
                "天正10年に閏月はありません。"},
        Refusal{u8"天正10年7月0日", DateRefusal::kDayOutOfRange, "天正10年7月 has 29 days: there is no day 0",
                "天正10年7月は29日までです。"},
        Refusal{u8"天正10年13月1日", DateRefusal::kMonthOutOfRange, "month 13 does not exist: months are 1 to 12",
                "月は1から12までです。"},
        Refusal{u8"明治5年12月3日", DateRefusal::kMissingMeijiDays,
                "明治5年12月3日 never existed: 明治5年12月2日 (1872-12-31) was followed by 明治6年1月1日 "
                "(1873-01-01)",
                "明治5年12月2日の翌日は明治6年1月1日です。"},
        Refusal{u8"明治5年12月30日", DateRefusal::kMissingMeijiDays,
                "明治5年12月30日 never existed: 明治5年12月2日 (1872-12-31) was followed by 明治6年1月1日 "
                "(1873-01-01)",
                "明治5年12月2日の翌日は明治6年1月1日です。"},
        Refusal{u8"旧暦2101年1月1日", DateRefusal::kLunarYearOutside,
                "lunar year 2101 is outside the month table, which holds the lunar years -666 to 2100",
                "旧暦の年は-666年から2100年までです。"},
        Refusal{u8"旧暦-667年12月1日", DateRefusal::kLunarYearOutside,
                "lunar year -667 is outside the month table, which holds the lunar years -666 to 2100",
                "旧暦の年は-666年から2100年までです。"},
        // The twelfth month of lunar 2100 begins on 2100-12-31, the last day.
        Refusal{u8"旧暦2100年12月2日", DateRefusal::kPastAlmanac,
                "旧暦2100年12月2日 falls after 2100-12-31, the last day of the almanac",
                "2100年12月31日より後の日付です。"},
        // A month alone is a span; a day without 日 is no date.
        Refusal{u8"天正10年6月2", DateRefusal::kMalformed,
                "cannot read the date at character 9: write an era (or 旧暦), the year and 年, an optional 閏, "
                "the month and 月, the day and 日, e.g. 天正10年6月2日",
                "日付として読めません（例: 天正10年6月2日）。"}));

// A month of 30 days in the last lunar year of the table keeps its 30th day.
TEST(DateConversion, TheLastDaysOfTheAlmanacConvert) {
  const tagOldCalendarDate last = Old_Calendar_Date(Civil_Date(kAlmanacLastDay));
  const tagDateConversion c =
      Convert_Written_Date({DateKind::kLunarYear, -1, last.lunar_year, last.leap, last.month, last.day});
  EXPECT_EQ(civil(c), "2100-12-31");
  EXPECT_EQ(civil(convert_utf8(u8"旧暦2100年12月1日")), "2100-12-31");
  EXPECT_EQ(civil(convert_utf8(u8"令和32年12月31日")), "2050-12-31");
  EXPECT_EQ(civil(convert_utf8(u8"令和82年12月31日")), "2100-12-31");
}

}  // namespace

namespace {

// The help shows these examples; each must do what the help says of it.
struct HelpExample {
  const char8_t* typed;      // as the terminal gives it
  const char* in_help;       // as the help (Shift_JIS) spells it
  bool converts;
};

class HelpExamples : public testing::TestWithParam<HelpExample> {};

TEST_P(HelpExamples, AreInTheHelpAndBehaveAsItSays) {
  const HelpExample& e = GetParam();
  EXPECT_NE(Date_Text_Help().find(e.in_help), std::string::npos) << e.in_help;
  EXPECT_EQ(convert_utf8(e.typed).refusal == DateRefusal::kNone, e.converts) << e.in_help;
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpExamples,
    testing::Values(HelpExample{u8"天正10年6月2日", "天正10年6月2日", true},
                    HelpExample{u8"元禄十五年十二月十四日", "元禄十五年十二月十四日", true},
                    HelpExample{u8"元亀元年8月1日", "元亀元年8月1日", true},
                    HelpExample{u8"推古天皇12年4月3日", "推古天皇12年4月3日", true},
                    HelpExample{u8"(推古天皇)12年4月3日", "(推古天皇)12年4月3日", true},
                    HelpExample{u8"旧暦2023年閏2月29日", "旧暦2023年閏2月29日", true},
                    HelpExample{u8"旧二〇二三年閏二月二十九日", "旧二〇二三年閏二月二十九日", true},
                    HelpExample{u8"旧暦-525年8月20日", "旧暦-525年8月20日", true},
                    HelpExample{u8"元亀5年1月1日", "元亀5年", false},
                    HelpExample{u8"明治5年12月3日", "明治5年12月3日", false}));

}  // namespace
