#include "calendar/date_conversion.h"

#include "calendar/kyuureki.h"
#include "calendar/tables/era_table.h"
#include "calendar/tables/kyuureki_table.h"

namespace {

// From 1873 era years are Gregorian years.
constexpr int kFirstGregorianYear = 1873;
// 明治5年12月2日 (1872-12-31) was followed by 明治6年1月1日.
constexpr int kLastOldCalendarYear = 1872;
constexpr int kLastOldCalendarDay = 2;

constexpr int kFirstLunarYear = kYearRange.low;
constexpr int kLastLunarYear = kYearRange.high;

bool is_leap_gregorian(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int gregorian_month_length(int year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_gregorian(year) ? 29 : kLengths[month - 1];
}

tagDateConversion refused(tagDateConversion c, DateRefusal why, int limit = 0) {
  c.refusal = why;
  c.limit = limit;
  return c;
}

tagDateConversion with_day(tagDateConversion c, std::int32_t day_number) {
  if (day_number > kAlmanacLastDay) return refused(c, DateRefusal::kPastAlmanac);
  c.day_number = day_number;
  c.civil = Civil_Date(day_number);
  return c;
}

// A month and day of lunar year `year`, through the month table.
// Era and reign dates use it only up to 1872, where the readings agree.
tagDateConversion old_calendar_day(tagDateConversion c, int year, const tagCalendarOptions& options = {}) {
  const tagWrittenDate& w = c.written;
  if (year < kFirstLunarYear || year > kLastLunarYear) return refused(c, DateRefusal::kLunarYearOutside);
  if (w.month < 1 || w.month > 12) return refused(c, DateRefusal::kMonthOutOfRange);
  const int first = Kyuureki_Newyear(year, -1, options);
  if (first < 0) return refused(c, DateRefusal::kLunarYearOutside);
  int leap_month = 0;
  int found = -1;
  for (int k = first; k < kKyuurekiCount; ++k) {
    const tagKyuureki month = Kyuureki_Month(k, options);
    if (k != first && month.month_flag == kFirstMonth) break;
    const bool leap = month.month_flag == kLeapMonth;
    if (leap) leap_month = month.lunar_month;
    if (month.lunar_month == w.month && leap == w.leap) found = k;
  }
  if (found < 0) return refused(c, DateRefusal::kNoSuchLeapMonth, leap_month);
  const int length = Kyuureki_Month_Length(found);
  if (w.day < 1 || w.day > length) return refused(c, DateRefusal::kDayOutOfRange, length);
  return with_day(c, Kyuureki_first_day[found] + w.day - 1);
}

tagDateConversion gregorian_day(tagDateConversion c, int year) {
  const tagWrittenDate& w = c.written;
  if (w.month < 1 || w.month > 12) return refused(c, DateRefusal::kMonthOutOfRange);
  if (w.leap) return refused(c, DateRefusal::kNoSuchLeapMonth, 0);
  const int length = gregorian_month_length(year, w.month);
  if (w.day < 1 || w.day > length) return refused(c, DateRefusal::kDayOutOfRange, length);
  return with_day(c, Day_Number(year, w.month, w.day));
}

// The eras in force on a day the named era did not cover: the era (or, in the
// years of the two courts, the eras) whose days hold it.
void note_eras_in_force(tagDateConversion& c, const tagEra& named) {
  if (c.day_number >= named.first_day && c.day_number <= named.last_day) return;
  c.outside_era = true;
  for (int i = 0; i < kEraCount && c.in_force_count < 2; ++i) {
    const tagEra& e = Era_table[i];
    if (&e != &named && c.day_number >= e.first_day && c.day_number <= e.last_day) c.in_force[c.in_force_count++] = i;
  }
}

tagDateConversion era_date(tagDateConversion c) {
  const tagEra& era = Era_table[c.written.table_index];
  const int last_count = era.end_year - era.start_year + 1;
  if (c.written.year < 1 || c.written.year > last_count) return refused(c, DateRefusal::kYearNotReached, last_count);
  const int year = era.start_year + c.written.year - 1;
  if (year >= kFirstGregorianYear) {
    c = gregorian_day(c, year);
  } else {
    c = old_calendar_day(c, year);
    if (c.refusal == DateRefusal::kNone && year == kLastOldCalendarYear && c.written.month == 12 &&
        !c.written.leap && c.written.day > kLastOldCalendarDay)
      return refused(c, DateRefusal::kMissingMeijiDays);
  }
  if (c.refusal == DateRefusal::kNone) note_eras_in_force(c, era);
  return c;
}

tagDateConversion reign_date(tagDateConversion c) {
  const tagReign& reign = Reign_table[c.written.table_index];
  const int last_count = reign.last_year - reign.first_year + 1;
  if (c.written.year < 1 || c.written.year > last_count) return refused(c, DateRefusal::kYearNotReached, last_count);
  return old_calendar_day(c, reign.first_year + c.written.year - 1);
}

// A civil date of the almanac's calendar: Julian up to 1582-10-04, Gregorian
// from 1582-10-15. `limit` names the component out of range: 0 year, 1 month, 2 day.
tagDateConversion civil_day(tagDateConversion c) {
  const tagWrittenDate& w = c.written;
  const auto outside = [](int value, tagFieldRange range) { return value < range.low || value > range.high; };
  if (outside(w.year, kYearRange)) return refused(c, DateRefusal::kCivilOutOfRange, 0);
  if (outside(w.month, kMonthRange)) return refused(c, DateRefusal::kCivilOutOfRange, 1);
  if (outside(w.day, kDayRange)) return refused(c, DateRefusal::kCivilOutOfRange, 2);
  const std::int32_t day_number = Day_Number(w.year, w.month, w.day);
  const tagCivilDate back = Civil_Date(day_number);
  if (back.year != w.year || back.month != w.month || back.day != w.day) return refused(c, DateRefusal::kCivilNoSuchDay);
  return with_day(c, day_number);
}

tagDateConversion one_day(const tagWrittenDate& written, const tagCalendarOptions& options) {
  tagDateConversion c;
  c.written = written;
  switch (written.kind) {
    case DateKind::kEra:
      if (written.table_index < 0 || written.table_index >= kEraCount) return refused(c, DateRefusal::kUnknownEra);
      return era_date(c);
    case DateKind::kReign:
      if (written.table_index < 0 || written.table_index >= kReignCount) return refused(c, DateRefusal::kUnknownEra);
      return reign_date(c);
    case DateKind::kLunarYear:
      return old_calendar_day(c, written.year, options);
    case DateKind::kCivil:
      return civil_day(c);
  }
  return refused(c, DateRefusal::kMalformed);
}

// The month's last day: day 30 tells the month's length when it has fewer.
tagDateConversion last_day_of_month(tagWrittenDate w, const tagCalendarOptions& options) {
  w.last_day = false;
  w.day = 31;
  tagDateConversion c = one_day(w, options);
  if (c.refusal == DateRefusal::kDayOutOfRange) {
    w.day = c.limit;
    c = one_day(w, options);
  }
  if (c.refusal == DateRefusal::kMissingMeijiDays) {
    w.day = kLastOldCalendarDay;
    c = one_day(w, options);
  } else if (c.refusal == DateRefusal::kCivilNoSuchDay) {
    for (w.day = 30; w.day >= 28 && c.refusal == DateRefusal::kCivilNoSuchDay; --w.day) c = one_day(w, options);
  }
  return c;
}

// The days of a month or a year alone: the first day, and the last as the span's end.
tagDateConversion span_of(const tagWrittenDate& written, const tagCalendarOptions& options) {
  tagWrittenDate first = written;
  first.day = 1;
  if (written.parts == DateParts::kYear) first.month = 1, first.leap = false;
  tagDateConversion c = one_day(first, options);
  if (c.refusal != DateRefusal::kNone) return c;
  tagWrittenDate end = written;
  if (written.parts == DateParts::kYear) {
    // A year ends in its twelfth month, or in a leap twelfth month after it.
    end.month = 12;
    end.leap = true;
    end.day = 1;
    end.leap = one_day(end, options).refusal == DateRefusal::kNone;
  }
  const tagDateConversion last = last_day_of_month(end, options);
  if (last.refusal != DateRefusal::kNone) {
    tagDateConversion refused_span = last;
    refused_span.written = written;
    return refused_span;
  }
  c.written = written;
  c.span = true;
  c.last = last.civil;
  c.last_day_number = last.day_number;
  return c;
}

}  // namespace

tagDateConversion Convert_Written_Date(const tagWrittenDate& written, const tagCalendarOptions& options) {
  if (written.parts != DateParts::kDay) return span_of(written, options);
  tagDateConversion c = written.last_day ? last_day_of_month(written, options) : one_day(written, options);
  const int day = c.written.day;  // 晦日 as the day it is
  c.written = written;
  c.written.day = day;
  if (c.refusal != DateRefusal::kNone) return c;
  if (written.kanshi >= 0 && Day_Kanshi(c.day_number) != written.kanshi) {
    c.refusal = DateRefusal::kKanshiMismatch;
    c.kanshi_of_day = Day_Kanshi(c.day_number);
    // The written 干支 comes round every 60 days: the nearest lies within 30.
    int ahead = (written.kanshi - c.kanshi_of_day + 60) % 60;
    if (ahead > 30) ahead -= 60;
    c.nearest_kanshi_day = c.day_number + ahead;
  }
  return c;
}

tagOldCalendarDate Old_Calendar_Date(const tagCivilDate& civil, const tagCalendarOptions& options) {
  tagOldCalendarDate old;
  const tagKyuurekiDate k = Kyuureki_Search(civil.year, civil.month, civil.day);
  if (k.index < 0) return old;
  // The lunar year is that of the last New Year at or before the month.
  int first = k.index;
  while (first > 0 && Kyuureki_Month(first, options).month_flag != kFirstMonth) --first;
  const tagKyuureki month = Kyuureki_Month(k.index, options);
  old.found = true;
  old.lunar_year = Kyuureki[first].year;
  old.leap = month.month_flag == kLeapMonth;
  old.month = month.lunar_month;
  old.day = k.lunar_day;
  return old;
}

tagOldCalendarDate Old_Calendar_Date(DayNumber day, const tagCalendarOptions& options) {
  return Old_Calendar_Date(To_Civil_Date(day), options);
}

int Leap_2033_Reading_Asked(const tagWrittenDate& w) {
  if (!w.leap || w.kind == DateKind::kReign) return 0;
  const int year = w.kind == DateKind::kEra ? Era_table[w.table_index].start_year + w.year - 1 : w.year;
  if (year == 2033 && (w.month == 7 || w.month == 11)) return w.month;
  if (year == 2034 && w.month == 1) return 1;
  return 0;
}
