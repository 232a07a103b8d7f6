// The years a date belongs to: the lunar year of its grid, the year that
// names it, and the civil date a year, month and day stand for.
#include <gtest/gtest.h>

#include "calendar/date_years.h"
#include "calendar/era_labels.h"
#include "calendar/grid_cell.h"
#include "calendar/tables/name_tables.h"
#include "calendar/day_attributes.h"

namespace {

struct YearsCase {
  int year, month, day;
  int lunar_year;
  int naming_year;
  const char* year_name;  // stem and branch of the year that names it
};

class DateYears : public testing::TestWithParam<YearsCase> {};

TEST_P(DateYears, LunarAndNamingYear) {
  const YearsCase& c = GetParam();
  const tagKyuurekiDate date = Kyuureki_Search(c.year, c.month, c.day);
  EXPECT_EQ(Lunar_Year(date, c.year), c.lunar_year);
  EXPECT_EQ(Naming_Year(date, c.year), c.naming_year);
  const double name_year = Year_Name_Year(date, c.year);
  EXPECT_EQ(std::string(_10kan[Year_Kan_Index(name_year)]) + _12shi[Year_Shi_Index(name_year)], c.year_name);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateYears,
    testing::Values(
        // In the twelfth month of lunar 2023 (begun 2024-01-11), not in the
        // lunar year that begins 2024-02-10.
        YearsCase{2024, 1, 20, 2023, 2024, "甲辰"},
        YearsCase{2024, 1, 5, 2023, 2024, "甲辰"},
        YearsCase{2024, 2, 10, 2024, 2024, "甲辰"},  // New Year's day
        YearsCase{2024, 2, 9, 2023, 2024, "甲辰"},
        YearsCase{2000, 1, 1, 1999, 2000, "庚辰"},
        YearsCase{2023, 4, 19, 2023, 2023, "癸卯"},  // leap second month
        YearsCase{1703, 1, 30, 1702, 1702, "壬午"},
        YearsCase{1867, 1, 20, 1866, 1866, "丙寅"},
        YearsCase{1872, 12, 31, 1872, 1872, "壬申"},
        YearsCase{1873, 1, 1, 1872, 1873, "癸酉"},   // the first Gregorian day
        // Before 507 the stem and branch stay with the selected civil year.
        YearsCase{507, 1, 5, 506, 506, "丙戌"},  // named by its lunar year, as after 507
        YearsCase{300, 1, 10, 299, 299, "己未"},
        YearsCase{-666, 2, 6, -666, -666, "甲寅"},
        // Before the month table a date has no lunar year: its own year.
        YearsCase{-666, 1, 1, -666, -666, "甲寅"},
        YearsCase{2050, 12, 31, 2050, 2050, "庚午"}));

// A leap first month does not begin a lunar year: the year goes back to the
// regular first month before it.
TEST(DateYears, ALeapFirstMonthBelongsToTheYearBefore) {
  int leap_first = -1;
  for (int i = 0; i < kKyuurekiCount && leap_first < 0; ++i)
    if (Kyuureki[i].lunar_month == 1 && Kyuureki[i].month_flag == 2) leap_first = i;
  if (leap_first < 0) GTEST_SKIP() << "the table has no leap first month";
  const tagKyuurekiDate date{leap_first, 1, Kyuureki_first_day[leap_first] - 0.375};
  EXPECT_EQ(Lunar_Year(date, Kyuureki[leap_first].year), Kyuureki[leap_first - 1].year);
}

struct ReadAsCase {
  int year, month, day;
  tagCivilDate read_as;
};

TEST(DateReadAs, DaysPastTheMonthAndTheDroppedDaysRunOn) {
  const ReadAsCase cases[] = {
      {2023, 2, 31, {2023, 3, 3}},  {2024, 2, 31, {2024, 3, 2}},  {2023, 4, 31, {2023, 5, 1}},
      {1900, 2, 29, {1900, 3, 1}},  {1500, 2, 29, {1500, 2, 29}},  // Julian: a leap year
      {1582, 10, 10, {1582, 10, 20}}, {1582, 10, 5, {1582, 10, 15}}, {1582, 10, 14, {1582, 10, 24}},
      {1582, 10, 4, {1582, 10, 4}}, {1582, 10, 15, {1582, 10, 15}}, {2050, 12, 31, {2050, 12, 31}},
      {-666, 2, 29, {-666, 3, 1}},
  };
  for (const ReadAsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const tagCivilDate d = Date_Read_As(c.year, c.month, c.day);
    EXPECT_EQ(d.year, c.read_as.year);
    EXPECT_EQ(d.month, c.read_as.month);
    EXPECT_EQ(d.day, c.read_as.day);
  }
}

}  // namespace

namespace {

TEST(GridCellOfDate, RowOfTheLunarMonthAndColumnOfTheLunarDay) {
  struct Case {
    double year, month, day;
    int row, column;
  } const cases[] = {
      {2023, 1, 22, 1, 1},    // New Year's day of lunar 2023
      {2023, 4, 19, 3, 29},   // leap second month, the third row
      {2024, 1, 20, 13, 10},  // twelfth month of lunar 2023, its thirteenth row
      {2024, 2, 10, 1, 1},
      {2023, 2, 31, 2, 12},   // read as 2023-03-03
      {-666, 2, 6, 1, 1},
      {-666, 2, 5, 0, 0},     // before the month table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const tagGridCell cell = Grid_Cell_Of_Date(c.year, c.month, c.day);
    EXPECT_EQ(cell.row, c.row);
    EXPECT_EQ(cell.column, c.column);
  }
}

}  // namespace
