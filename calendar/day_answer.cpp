#include "calendar/day_answer.h"

#include "calendar/date_years.h"
#include "calendar/day_attributes.h"
#include "calendar/tables/kyuureki_table.h"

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
  const double day_value = a.kyuureki.day_value;
  a.weekday = Weekday_Index(day_value);
  a.day_stem = Day_Kan_Index(day_value);
  a.day_branch = Day_Shi_Index(day_value);
  a.shuku = Shuku_Index(day_value);
  const double name_year = Year_Name_Year(a.kyuureki, year);
  a.year_stem = Year_Kan_Index(name_year);
  a.year_branch = Year_Shi_Index(name_year);
  return a;
}
