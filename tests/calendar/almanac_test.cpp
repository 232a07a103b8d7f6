// The almanac of a date as one value: the same line, lists and grid as the
// window's named procedures build on their shared tables, whichever year was
// asked before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/adapters/grid_records.h"
#include "app/adapters/line_records.h"
#include "app/adapters/scan_records.h"
#include "calendar/almanac.h"
#include "events/event_lists.h"
#include "events/event_tables.h"

namespace {

struct DateCase {
  double year, month, day;
  int view_year;  // the lunar year that holds the date: the grid's
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.year << "-" << c.month << "-" << c.day; }

const DateCase kDates[] = {
    {2023, 4, 19, 2023},   // day 29 of the leap second month
    {2024, 1, 5, 2023},    // last month of the lunar year begun in 2023
    {2024, 1, 20, 2023},   // the same month, begun in 2024: still lunar 2023's grid
    {1582, 10, 15, 1582},  // first Gregorian day
    {-666, 1, 1, -666},    // before the month table: no lunar month
    {2050, 12, 31, 2050},  // the table's last lunar year
};

// The grid as the year view built it before it had values: the view year's
// tables into Tsuki and Sekki24, then the grid from their first records.
tagYearGrid grid_from_shared_tables(const tagAlmanac& a) {
  if (a.kyuureki.index < 0) return Year_Grid_Empty_Value();
  const int first = Kyuureki_Newyear(a.view_year, a.kyuureki.index);
  const int moons = Moon_year_Cal0(a.view_year, kYearSpanDays);
  const int terms = Sun_year_Cal0(a.view_year, kYearSpanDays);
  Year_Grid_Empty();
  Year_Grid_Fill(first, moons, terms);
  tagYearGrid g;
  std::memcpy(g.nichiji, nichiji, sizeof nichiji);
  std::memcpy(g.day_flag, day_flag, sizeof day_flag);
  return g;
}

void expect_same_grid(const tagYearGrid& got, const tagYearGrid& want) {
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      EXPECT_STREQ(got.nichiji[c][r], want.nichiji[c][r]) << "column " << c << " row " << r;
      EXPECT_EQ(got.day_flag[c][r], want.day_flag[c][r]) << "column " << c << " row " << r;
    }
}

class AlmanacForDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(AlmanacForDate, GivesWhatTheProceduresBuiltFromTheSharedTables) {
  const DateCase& c = GetParam();
  const tagAlmanac a = Almanac_For_Date(c.year, c.month, c.day);
  EXPECT_EQ(a.view_year, c.view_year);

  const tagKyuurekiDate date = Kyuureki_Search(c.year, c.month, c.day);
  EXPECT_EQ(a.kyuureki.index, date.index);
  EXPECT_EQ(a.line.text, Wareki_Line_Text(c.year, date, Date_Labels(date, c.year)));
  EXPECT_STREQ(a.line.uruu, m_uruu1);
  EXPECT_STREQ(a.line.kanshi, m_kanshi11);

  ASSERT_TRUE(a.events && a.view_events && a.grid);
  EXPECT_EQ(a.events->term_lines, Term_list_lines(c.year));
  EXPECT_EQ(a.events->phase_lines, Phase_list_lines(c.year));
  EXPECT_EQ(a.events->terms.size() + 1, a.events->term_lines.size());
  EXPECT_EQ(a.view_events->phase_lines, Phase_list_lines(c.view_year));
  expect_same_grid(*a.grid, grid_from_shared_tables(a));
  const tagGridCell cell = Grid_Cell_Of_Date(c.year, c.month, c.day);
  EXPECT_EQ(a.cell.row, cell.row);
  EXPECT_EQ(a.cell.column, cell.column);
}

// The value carries the cell that the window frames: 2024-01-20 is day 10 of
// the twelfth month of lunar 2023, its thirteenth row after the leap month.
TEST(AlmanacCell, IsTheDatesPlaceInItsLunarYearsGrid) {
  const tagAlmanac a = Almanac_For_Date(2024, 1, 20);
  EXPECT_EQ(a.cell.row, 13);
  EXPECT_EQ(a.cell.column, 10);
  EXPECT_STREQ(a.grid->nichiji[0][13], "　12");
  EXPECT_EQ(Almanac_For_Date(-666, 1, 1).cell.row, 0);
}

INSTANTIATE_TEST_SUITE_P(Dates, AlmanacForDate, ::testing::ValuesIn(kDates));

// The old grid marked whatever Tsuki and Sekki24 held last. The value's grid
// must not change when another year's tables were built in between.
TEST(AlmanacGrid, DoesNotDependOnTheTablesBuiltBefore) {
  // 2024-01-05 lies in the lunar year begun in 2023: its lists are 2024's.
  const tagAlmanac first = Almanac_For_Date(2024, 1, 5);
  const tagYearGrid before = *first.grid;
  Moon_year_Cal0(1900, kYearSpanDays);
  Sun_year_Cal0(1900, kYearSpanDays);
  Almanac_For_Date(1900, 6, 1);
  const tagAlmanac again = Almanac_For_Date(2024, 1, 5);
  expect_same_grid(*again.grid, before);
  // The lists are of the selected year, the grid's marks of the view year.
  EXPECT_EQ(again.events->term_lines, Term_list_lines(2024));
  EXPECT_EQ(again.view_events->term_lines, Term_list_lines(2023));
  // New year's day 2023-01-22 is a new moon: the grid's first cell shows it.
  EXPECT_EQ(again.grid->day_flag[1][1], kMarkNewMoon);
}

// Asking again for a date of a kept year reuses its tables and grid.
TEST(AlmanacCache, KeepsTheYearsLastAsked) {
  const tagAlmanac a = Almanac_For_Date(2023, 4, 19);
  const tagAlmanac b = Almanac_For_Date(2023, 5, 1);
  EXPECT_EQ(a.events.get(), b.events.get());
  EXPECT_EQ(a.grid.get(), b.grid.get());
  EXPECT_NE(a.line.text, b.line.text);
  // Five other years push 2023 out; it comes back equal, built anew.
  for (double year : {1000.0, 1001.0, 1002.0, 1003.0, 1004.0}) Almanac_For_Date(year, 6, 1);
  const tagAlmanac c = Almanac_For_Date(2023, 4, 19);
  EXPECT_EQ(c.events->term_lines, a.events->term_lines);
  expect_same_grid(*c.grid, *a.grid);
}

}  // namespace
