// The month window on the real widgets: the strip's button and Ctrl+M open it
// on the selected date's month, it follows the selected date, a click on a
// day selects that day, and its keys step by month.
#include <gtest/gtest.h>

#include "app/month/month_area.h"
#include "app/month/month_drawing.h"
#include "app/strip/leap_2033_selector.h"
#include "app/month/month_window.h"
#include "app/strip/window_strip.h"
#include "grid_screen.h"
#include "support/close_true_sky.h"

namespace {

const tagMonthWindow& window() { return Month_window(); }

class MonthWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { show_main_window_on_grid_today(); }
  void SetUp() override { commit_date(u8"2024", u8"5", u8"15"); }
};

TEST_F(MonthWindowTest, CtrlMOpensTheSelectedMonthAndItFollows) {
  probe_press_key(newvifi_000, "Ctrl+M");
  probe_process_events();
  ASSERT_NE(window().window, nullptr);
  EXPECT_TRUE(probe_is_visible(window().window));
  EXPECT_TRUE(probe_is_top_level(window().window));
  EXPECT_EQ(probe_shown_text(window().window), utf8(u8"月の暦 - Sorafumi"));
  EXPECT_EQ(window().page->page().month, 5);
  EXPECT_EQ(window().page->selected(), Day_Number(2024, 5, 15));
  commit_date(u8"2024", u8"7", u8"7");
  EXPECT_EQ(window().page->page().month, 7);
  EXPECT_EQ(window().page->selected(), Day_Number(2024, 7, 7));
  probe_click(window().close);
  EXPECT_FALSE(probe_is_visible(window().window));
}

TEST_F(MonthWindowTest, TheStripButtonOpensIt) {
  EXPECT_EQ(probe_shown_text(newvbtn_027), utf8(u8"月の暦"));
  const ProbeRect r = probe_geometry(newvbtn_027);
  EXPECT_GE(r.x, probe_geometry(newvtog_026).x + probe_geometry(newvtog_026).width);
  EXPECT_LE(r.x + r.width, probe_geometry(newvbtn_030).x);
  EXPECT_LT(probe_text_width(newvbtn_027, "月の暦"), r.width - 4);
  probe_click(newvbtn_027);
  EXPECT_TRUE(probe_is_visible(window().window));
  EXPECT_EQ(window().page->page().year, 2024);
  EXPECT_EQ(window().page->page().month, 5);
}

TEST_F(MonthWindowTest, AClickSelectsTheDay) {
  probe_click(newvbtn_027);
  const tagMonthPage& page = window().page->page();
  // 2024-05-23, the full moon, is the fifth day of the fourth row.
  int index = 0;
  while (page.days[static_cast<std::size_t>(index)].day_number != Day_Number(2024, 5, 23)) ++index;
  const ProbeRect area = probe_geometry(window().page);
  const QRectF cell = Month_Page_Day_Rect(page, QRectF(0, 0, area.width, area.height), index);
  probe_click_at(window().page, static_cast<int>(cell.center().x()), static_cast<int>(cell.center().y()));
  EXPECT_EQ(year_g, 2024);
  EXPECT_EQ(month_g, 5);
  EXPECT_EQ(day_g, 23);
  EXPECT_EQ(probe_shown_text(newvifi_003), "23");
  EXPECT_EQ(window().page->selected(), Day_Number(2024, 5, 23));
  // A day of the next month on the page selects it, and the page turns.
  probe_click_at(window().page, static_cast<int>(Month_Page_Day_Rect(page, QRectF(0, 0, area.width, area.height), 34).center().x()),
                 static_cast<int>(Month_Page_Day_Rect(page, QRectF(0, 0, area.width, area.height), 34).center().y()));
  EXPECT_EQ(month_g, 6);
  EXPECT_EQ(window().page->page().month, 6);
}

TEST_F(MonthWindowTest, PageUpAndPageDownStepByMonth) {
  probe_click(newvbtn_027);
  probe_press_key(window().page, "PgDown");
  EXPECT_EQ(window().page->page().month, 6);
  EXPECT_EQ(day_g, 15);
  probe_press_key(window().page, "PgUp");
  probe_press_key(window().page, "PgUp");
  EXPECT_EQ(window().page->page().month, 4);
  probe_click(window().next);
  EXPECT_EQ(window().page->page().month, 5);
  probe_click(window().previous);
  EXPECT_EQ(window().page->page().month, 4);
}

// The window lies wholly on a 1280x800 screen beside the main one.
TEST_F(MonthWindowTest, ItFitsALaptopScreen) {
  EXPECT_LE(kMonthWindowHeight, 650);
  const tagScreenRect at = toolkit_place_beside({20, 50, 995, 670}, kMonthWindowWidth, kMonthWindowHeight + 30,
                                                {0, 0, 1280, 800}, 160);
  EXPECT_LE(at.x + at.width, 1280);
  EXPECT_LE(at.y + at.height, 800);
}

}  // namespace
