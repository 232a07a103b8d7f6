// The year grid of a lunar year: month labels, one cell per day with its
// stem and branch, civil date and marks, and the markers behind the colours.
// Marks are checked against every record of the year's phases and terms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/kyuureki.h"
#include "calendar/year_grid.h"
#include "engine/julian_day.h"
#include "events/event_tables.h"

namespace {

constexpr int kSpan = kYearSpanDays;

struct tagCivil {
  double year, month, day;
};

class YearGridTest : public ::testing::Test {
 protected:
  // Fills the grid as the year view does for `view_year`, over whatever an
  // earlier year left in it.
  void show_lunar_year(int view_year) {
    first = Kyuureki_Newyear(view_year, -1);
    ASSERT_GE(first, 0);
    phases = Phase_Event_Table(view_year, kSpan).events;
    terms = Term_Event_Table(view_year, kSpan).events;
    Year_Grid_Write(grid, first, phases, terms);
  }

  std::string cell(int column, int row) const { return grid.nichiji[column][row]; }

  // The civil date of day j of grid row k.
  tagCivil date_of(int j, int k) const {
    tagCivil c{};
    double hour = 0;
    Calendar(Kyuureki_first_day[first + k - 1] - 0.375 + j - 1, &c.year, &c.month, &c.day, &hour, 1, 135);
    return c;
  }

  // The marker the day should carry, from every record of both tables.
  int expected_marker(const tagCivil& c) const {
    auto on = [&](const tagEvent& e) { return e.year == c.year && e.month == c.month && e.day == c.day; };
    bool full = false, new_moon = false, term = false;
    for (const tagEvent& e : phases) {
      if (!on(e)) continue;
      full = full || e.angle == 180;
      new_moon = new_moon || e.angle == 0;
    }
    for (const tagEvent& e : terms) term = term || (on(e) && std::fmod(e.angle, 30) == 0);
    return term ? kMarkMiddleTerm : full ? kMarkFullMoon : new_moon ? kMarkNewMoon : kMarkNone;
  }

  // The (column, row) of the cell showing the civil date, or (0, 0).
  std::pair<int, int> find_day(const tagCivil& wanted) const {
    for (int k = 1; k <= 13; ++k)
      for (int j = 1; j <= 30 && grid.nichiji[0][k][0] != '\0'; ++j) {
        if (cell(j, k).size() < 17) continue;  // blank cell 30
        const tagCivil c = date_of(j, k);
        if (c.year == wanted.year && c.month == wanted.month && c.day == wanted.day) return {j, k};
      }
    return {0, 0};
  }

  int first = -1;
  std::vector<tagEvent> phases;
  std::vector<tagEvent> terms;
  tagYearGrid grid{};
};

TEST_F(YearGridTest, Year2023HasThirteenMonthsWithALeapSecond) {
  show_lunar_year(2023);
  const char* const labels[] = {"", "　 1", "　 2", "閏 2", "　 3", "　 4", "　 5", "　 6",
                                "　 7", "　 8", "　 9", "　10", "　11", "　12"};
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(cell(0, k), labels[k]) << "row " << k;

  // Lunar New Year 2023-01-22 is a new moon.
  EXPECT_EQ(cell(1, 1), "      庚辰 1 22●");
  EXPECT_EQ(grid.day_flag[1][1], kMarkNewMoon);
  EXPECT_EQ(expected_marker({2023, 1, 22}), 1);
  // The twelfth month begins 2024-01-11, the day of its new moon.
  EXPECT_EQ(cell(1, 13), "      甲戌 1 11●");
  EXPECT_EQ(grid.day_flag[1][13], kMarkNewMoon);
}

TEST_F(YearGridTest, Year2024HasTwelveMonthsAndAShortFirstMonth) {
  show_lunar_year(2023);  // leaves a thirteenth month behind
  show_lunar_year(2024);
  EXPECT_EQ(cell(1, 1), "      甲辰 2 10●");
  EXPECT_EQ(grid.day_flag[1][1], kMarkNewMoon);
  EXPECT_EQ(Kyuureki_Month_Length(first), 29);
  EXPECT_EQ(cell(29, 1), "      壬申 3  9");
  EXPECT_EQ(cell(30, 1), "       ");
  EXPECT_EQ(grid.day_flag[30][1], kMarkNone);
  for (int c = 0; c <= 31; ++c) EXPECT_EQ(cell(c, 13), "") << "column " << c;
  EXPECT_EQ(cell(0, 12), "　12");
}

TEST_F(YearGridTest, HeaderRowNumbersTheDaysAndColumn31StaysEmpty) {
  show_lunar_year(2023);
  EXPECT_EQ(cell(0, 0), "");
  EXPECT_EQ(cell(1, 0), " 1");
  EXPECT_EQ(cell(9, 0), " 9");
  EXPECT_EQ(cell(10, 0), "10");
  EXPECT_EQ(cell(30, 0), "30");
  for (int r = 0; r <= 13; ++r) EXPECT_EQ(cell(31, r), "") << "row " << r;
}

// 2023-04-20: new moon and 穀雨 on the first day of the third month, which
// follows the leap second month of 29 days. 2008-04-20: full moon and 穀雨.
TEST_F(YearGridTest, MoonAndMiddleTermOnOneDayShowBothMarksAndTheTermWins) {
  struct Case {
    int view_year;
    tagCivil date;
    const char* ending;
  };
  for (const Case& c : {Case{2023, {2023, 4, 20}, " 4 20●*"}, Case{2008, {2008, 4, 20}, " 4 20○*"}}) {
    SCOPED_TRACE(c.view_year);
    show_lunar_year(c.view_year);
    const auto [j, k] = find_day(c.date);
    ASSERT_GT(k, 0);
    const std::string text = cell(j, k);
    EXPECT_EQ(text.substr(text.size() - std::strlen(c.ending)), c.ending);
    EXPECT_EQ(text.size(), 18u);
    EXPECT_EQ(grid.day_flag[j][k], kMarkMiddleTerm);
  }
  show_lunar_year(2023);
  EXPECT_EQ(find_day({2023, 4, 20}), std::make_pair(1, 4));
  EXPECT_EQ(Kyuureki_Month_Length(first + 2), 29);  // the leap second month
}

// Every day of the grid against both whole tables: the running starts of the
// scans must never skip an event a later day needs.
TEST_F(YearGridTest, EveryMarkAgreesWithTheEventTables) {
  for (const int year : {-666, -1, 0, 1582, 1583, 1844, 1873, 2014, 2023, 2024, 2033, 2050}) {
    SCOPED_TRACE(year);
    show_lunar_year(year);
    const int rows = grid.nichiji[0][13][0] != '\0' ? 13 : 12;
    for (int k = 1; k <= rows; ++k) {
      const int length = Kyuureki_Month_Length(first + k - 1);
      for (int j = 1; j <= length; ++j) {
        const tagCivil c = date_of(j, k);
        const std::string text = cell(j, k);
        ASSERT_LE(text.size(), 18u);
        char date_text[8];
        std::snprintf(date_text, sizeof date_text, "%2.0f %2.0f", c.month, c.day);
        EXPECT_EQ(text.substr(0, 6), "      ");
        EXPECT_EQ(text.substr(10, 5), date_text) << "row " << k << " day " << j;
        const int marker = expected_marker(c);
        EXPECT_EQ(grid.day_flag[j][k], marker) << "row " << k << " day " << j;
        const std::string marks = text.substr(15);
        const bool moon_mark = marks.starts_with("●") || marks.starts_with("○");
        EXPECT_EQ(marks.ends_with("*"), marker == kMarkMiddleTerm);
        if (marker == kMarkNewMoon) { EXPECT_EQ(marks, "●"); }
        if (marker == kMarkFullMoon) { EXPECT_EQ(marks, "○"); }
        if (marker == kMarkNone) { EXPECT_EQ(marks, ""); }
        if (marker == kMarkMiddleTerm) { EXPECT_EQ(marks.size(), moon_mark ? 3u : 1u); }
      }
    }
  }
}

// The facts' last month now has the computed New Year of 2051 after it: 29
// days. The last lunar year ends with the month before the table's last.
TEST_F(YearGridTest, TheLastLunarYearsEndWhereTheNextBegins) {
  show_lunar_year(2050);
  EXPECT_EQ(cell(0, 13), "　12");
  EXPECT_EQ(cell(1, 13).substr(10, 5), " 1 13");
  EXPECT_EQ(cell(29, 13).substr(10, 5), " 2 10");
  EXPECT_EQ(cell(30, 13), "       ");
  show_lunar_year(2100);
  EXPECT_EQ(first + 12, kKyuurekiCount - 1);
  EXPECT_EQ(cell(0, 12), "　12");
  EXPECT_EQ(cell(1, 12).substr(10, 5), "12 31");
  EXPECT_EQ(cell(29, 12).substr(10, 5), " 1 28");
  EXPECT_EQ(cell(0, 13), "");  // twelve months: the New Year of 2101 is not shown
}

TEST_F(YearGridTest, MonthsPastTheTableAreLeftEmpty) {
  show_lunar_year(2100);
  Year_Grid_Write(grid, kKyuurekiCount - 2, phases, terms);
  EXPECT_EQ(cell(0, 1), "　12");
  EXPECT_EQ(cell(0, 2), "　 1");  // the table's last month, taken as 30 days
  EXPECT_EQ(cell(30, 2).substr(10, 5), " 2 27");
  for (int k = 3; k <= 13; ++k) {
    EXPECT_EQ(cell(0, k), "") << "row " << k;
    EXPECT_EQ(cell(1, k), "") << "row " << k;
  }
}

TEST_F(YearGridTest, TheEmptyGridHasNoTextAndNoMarker) {
  const tagYearGrid empty = Year_Grid_Empty_Value();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      ASSERT_STREQ(empty.nichiji[c][r], "") << c << "," << r;
      ASSERT_EQ(empty.day_flag[c][r], kMarkNone) << c << "," << r;
    }
}

// A fresh grid reads as the grid written over any earlier one.
TEST_F(YearGridTest, BuildingAfreshEqualsWritingOverAnEarlierYear) {
  show_lunar_year(2023);
  show_lunar_year(2024);
  const tagYearGrid fresh = Year_Grid_Build(first, phases, terms);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      ASSERT_STREQ(fresh.nichiji[c][r], grid.nichiji[c][r]) << c << "," << r;
      ASSERT_EQ(fresh.day_flag[c][r], grid.day_flag[c][r]) << c << "," << r;
    }
}

}  // namespace
