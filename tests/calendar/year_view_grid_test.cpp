// The year view's grid is the lunar year that holds the selected date: the
// year of the latest first month at or before the date's lunar month.
#include <gtest/gtest.h>

#include <string>

#include "app/selection/selected_date.h"
#include "app/window/widgets.h"
#include "app/adapters/grid_records.h"
#include "app/views/year_view.h"
#include "app/adapters/line_records.h"
#include "support/year_view_list.h"

namespace {

class YearViewGridTest : public YearViewListTest {
 protected:
  // Month and day of the first day of the grid's first month.
  static std::string new_year_day() { return std::string(nichiji[1][1]).substr(10, 5); }
};

TEST_F(YearViewGridTest, GridShowsTheLunarYearOfTheDate) {
  struct Case {
    double year, month, day;
    const char* new_year;
    bool thirteen_months;
  };
  const Case cases[] = {
      // In the twelfth month of lunar 2023, begun 2024-01-11: that year's
      // thirteenth column holds it, not the year that begins 2024-02-10.
      {2024, 1, 20, " 1 22", true},
      {2024, 1, 5, " 1 22", true},    // in the month begun 2023-12-13: view year 2023
      {2023, 4, 19, " 1 22", true},
      {2024, 2, 10, " 2 10", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    show(c.year, c.month, c.day);
    EXPECT_EQ(new_year_day(), c.new_year);
    EXPECT_EQ(nichiji[0][13][0] != '\0', c.thirteen_months);
  }
  show(2024, 1, 20);
  EXPECT_STREQ(nichiji[0][13], "　12");
  EXPECT_EQ(std::string(nichiji[10][13]).substr(10, 5), " 1 20");
  // The marks come from the view year's own tables, not from year_g's.
  show(2024, 1, 5);
  EXPECT_EQ(day_flag[1][1], kMarkNewMoon);
  EXPECT_STREQ(nichiji[1][1], "      庚辰 1 22●");
}

// -666-01-01 to -666-02-05 lie before the first month of the table: the line
// keeps what it can name, and the grid shows no lunar year at all.
TEST_F(YearViewGridTest, DateBeforeTheFirstMonthHasAnEmptyGrid) {
  show(2023, 4, 19);
  show(-666, 2, 5);
  ASSERT_EQ(list().itemCount(), 1);
  EXPECT_STREQ(m_tsuki1, "");
  EXPECT_STRNE(m_youbi1, "");
  EXPECT_STRNE(m_kanshi11, "");
  for (int r = 0; r <= 13; ++r)
    for (int c = 0; c <= 31; ++c) ASSERT_STREQ(nichiji[c][r], "") << c << "," << r;

  // The next day is the first of the table: the lunar year -666.
  show(-666, 2, 6);
  EXPECT_STREQ(m_tsuki1, "1");
  EXPECT_EQ(new_year_day(), " 2  6");
  EXPECT_STREQ(nichiji[0][1], "　 1");
}

}  // namespace
