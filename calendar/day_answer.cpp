#include "calendar/day_answer.h"

#include "calendar/civil_day.h"
#include "calendar/date_years.h"
#include "calendar/day_attributes.h"
#include "calendar/tables/kyuureki_table.h"

namespace {

int cycle(std::int64_t n, int length) {
  const int r = static_cast<int>(n % length);
  return r < 0 ? r + length : r;
}

}  // namespace

tagDayAnswer Day_Answer(std::int32_t day_number) {
  tagDayAnswer a{};
  a.day_number = day_number;
  a.civil = Civil_Date(day_number);
  const double year = a.civil.year;
  a.kyuureki = Kyuureki_Search(year, a.civil.month, a.civil.day);
  a.rokuyou = -1;
  if (a.kyuureki.index >= 0) {
    const tagKyuureki& month = Kyuureki[a.kyuureki.index];
    a.lunar_year = Lunar_Year(a.kyuureki, year);
    a.lunar_month = month.lunar_month;
    a.leap = month.month_flag == kLeapMonth;
    a.lunar_day = a.kyuureki.lunar_day;
    a.rokuyou = Rokuyou_Index(a.lunar_month, a.lunar_day);
  }
  a.labels = Date_Labels(a.kyuureki, year);
  // The rules of calendar/day_attributes.h on the whole day number.
  a.weekday = Day_Weekday(day_number);
  a.day_stem = Day_Stem(day_number);
  a.day_branch = cycle(std::int64_t{day_number} + 1, 12);
  a.shuku = cycle(std::int64_t{day_number} + 12, 28);
  const auto name_year = static_cast<std::int64_t>(Year_Name_Year(a.kyuureki, year));
  a.year_stem = cycle(name_year + 6, 10);
  a.year_branch = cycle(name_year + 8, 12);  // 4 (甲子) is branch 0
  return a;
}
