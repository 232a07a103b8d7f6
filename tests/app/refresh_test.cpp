// Both procedures end to end on the real window: what the lists, the
// year-view line, the grid tables and the drawing show after a press of the
// button and after the next run of draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grid/grid_layout.h"
#include "app/window/refresh.h"
#include "app/views/shown_views.h"
#include "app/views/year_view.h"
#include "calendar/era_labels.h"
#include "calendar/kyuureki.h"
#include "app/adapters/grid_records.h"
#include "app/adapters/line_records.h"
#include "app/adapters/scan_records.h"
#include "events/event_lists.h"
#include "events/event_tables.h"
#include "grid_screen.h"

namespace {

std::vector<std::string> items(const WSClist* list) {
  std::vector<std::string> lines;
  for (long i = 0; i < list->itemCount(); ++i) lines.push_back(list->itemText(i));
  return lines;
}

std::vector<std::string> expected_line(double year, double month, double day) {
  const tagKyuurekiDate date = Kyuureki_Search(year, month, day);
  const tagWarekiLabels labels = Date_Labels(date, year);
  return {Wareki_Line_Text(year, date, labels)};
}

class RefreshTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { show_main_window_on_grid_today(); }

  // Every view shows the year's lists and the date's line.
  static void expect_views_of(double year, double month, double day) {
    EXPECT_EQ(year_g, year);
    EXPECT_EQ(month_g, month);
    EXPECT_EQ(day_g, day);
    std::vector<std::string> terms = Term_list_lines(year), phases = Phase_list_lines(year);
    Mark_list_reckoning(terms, false);
    Mark_list_reckoning(phases, false);
    EXPECT_EQ(items(newlist_001), terms);
    EXPECT_EQ(items(newlist_002), phases);
    EXPECT_EQ(items(newlist_000), expected_line(year, month, day));
  }

  static bool area_is_blank() { return marked_count(newvdra_001->image(), {0, 0, 985, 434}) == 0; }
};

constexpr const char* kLunar2023 = "旧暦2023年（2023年1月22日～2024年2月9日）";

// Type 2023, 4, 19 and press "和暦表示": the lists, the line and the grid
// change at once, and the timer's next tick leaves them so.
TEST_F(RefreshTest, OneRequestFromEntryToTheGrid) {
  commit_date(u8"2026", u8"12", u8"11");
  ASSERT_TRUE(shows_title("旧暦2026年（2026年2月17日～2027年2月6日）"));

  type_date(u8"2023", u8"4", u8"19");
  probe_click(newvbtn_004);
  expect_views_of(2023, 4, 19);
  EXPECT_STREQ(m_uruu1, "閏");  // day 29 of the leap second month
  EXPECT_STREQ(m_tsuki1, "2");
  EXPECT_STREQ(m_hi1, "29");
  EXPECT_STREQ(nichiji[1][1], "      庚辰 1 22●");
  EXPECT_STREQ(nichiji[0][13], "　12");
  // The grid follows at once, not at the timer's next tick.
  EXPECT_TRUE(shows_title(kLunar2023));
  EXPECT_TRUE(shows_text(310, 5, 100, "#0000ff", "グレゴリオ暦"));
  EXPECT_GT(ink_count(newvdra_001->image(), day_cell(1, 1), kInkGreen), 10);

  timerHandler(20, newvdra_001);
  probe_process_events();
  expect_views_of(2023, 4, 19);
  EXPECT_TRUE(shows_title(kLunar2023));
  EXPECT_GT(ink_count(newvdra_001->image(), day_cell(1, 1), kInkGreen), 10);
}

// Year 3000 is refused: the press keeps the whole date shown, and so does
// every later drawing.
TEST_F(RefreshTest, ARefusedYearKeepsTheDateShown) {
  commit_date(u8"2023", u8"4", u8"19");
  type_date(u8"3000", u8"5", u8"10");
  probe_click(newvbtn_004);
  expect_views_of(2023, 4, 19);
  EXPECT_STREQ(m_hi1, "29");
  redraw_area();
  expect_views_of(2023, 4, 19);
  EXPECT_TRUE(shows_title(kLunar2023));
  EXPECT_EQ(probe_shown_text(newvifi_000), "3000");
}

// 2024-01-05 lies in the twelfth month of the lunar year 2023: the lists are
// built for 2024, then the year view builds the tables again for 2023. Both
// procedures leave 2023's tables, so the year view ran after the lists.
TEST_F(RefreshTest, BothProceduresRunTheListsThenTheYearView) {
  type_date(u8"2024", u8"1", u8"5");
  probe_click(newvbtn_004);
  // Looked at first: the expected lists below build the tables again.
  EXPECT_EQ(Tsuki[0].year, 2023);
  EXPECT_EQ(Sekki24[0].year, 2023);
  expect_views_of(2024, 1, 5);
  // The grid is lunar 2023's, and its title says so.
  EXPECT_TRUE(shows_title(kLunar2023));

  // A paint only reads: even with the record of the views forgotten, it
  // recomputes nothing and the button's tables and grid stay.
  shown_views = {};
  redraw_area();
  EXPECT_EQ(Tsuki[0].year, 2023);
  EXPECT_EQ(Sekki24[0].year, 2023);
  expect_views_of(2024, 1, 5);
  EXPECT_FALSE(area_is_blank());
  EXPECT_TRUE(shows_title(kLunar2023));
  EXPECT_TRUE(shows_text(10 + 36, 33, 72, "#007a00", "庚辰 1 22●"));
}

// The timer ticks every second. An unchanged date leaves the window as it
// is, but whatever blanked the area brings the grid back.
TEST_F(RefreshTest, DrawOfAnUnchangedDateKeepsTheWindowAndRedrawsWhatChanged) {
  commit_date(u8"2023", u8"4", u8"19");
  redraw_area();
  expect_views_of(2023, 4, 19);
  EXPECT_TRUE(shows_title(kLunar2023));

  Disp_Wareki(newvdra_001);  // blanks the area and fills the grid again
  ASSERT_TRUE(area_is_blank());
  redraw_area();
  EXPECT_TRUE(shows_title(kLunar2023));

  commit_date(u8"2023", u8"4", u8"20");
  redraw_area();
  expect_views_of(2023, 4, 20);
  EXPECT_STREQ(m_tsuki1, "3");
  EXPECT_STREQ(m_hi1, "1");
}

// Painting only reads: the timer's ticks and the paints of an unchanged date
// compute nothing; a paint after the area lost its picture (blanked, or a new
// scale factor) draws the grid again from its tables; a change of date computes once.
TEST_F(RefreshTest, APaintOfAnUnchangedDateComputesNothing) {
  commit_date(u8"2023", u8"4", u8"19");
  const long take_ups = Almanac_Take_Ups();
  redraw_area();
  timerHandler(20, newvdra_001);
  probe_process_events();
  newvdra_001->refresh();
  EXPECT_EQ(Almanac_Take_Ups(), take_ups);
  expect_views_of(2023, 4, 19);

  Clear_Calendar_Area();
  shown_views.grid_image = -1;  // as after a new scale factor
  ASSERT_TRUE(area_is_blank());
  redraw_area();
  EXPECT_EQ(Almanac_Take_Ups(), take_ups);
  EXPECT_TRUE(shows_title(kLunar2023));
  EXPECT_TRUE(shows_text(10 + 36, 33, 72, "#007a00", "庚辰 1 22●"));
  EXPECT_TRUE(Views_Show_Selected_Date());

  commit_date(u8"2023", u8"4", u8"20");
  EXPECT_EQ(Almanac_Take_Ups(), take_ups + 1);
  redraw_area();
  EXPECT_EQ(Almanac_Take_Ups(), take_ups + 1);
  expect_views_of(2023, 4, 20);
}

// The days the reform dropped are read as Julian dates: each shows, in the
// line, the lists, the grid and the title, exactly the day its message names.
TEST_F(RefreshTest, ADroppedReformDayShowsTheDayItsMessageNames) {
  struct Case {
    const char8_t* day;
    int shown_day;
  };
  for (const Case& c : {Case{u8"5", 15}, Case{u8"10", 20}, Case{u8"14", 24}}) {
    SCOPED_TRACE(utf8(c.day));
    commit_date(u8"1582", u8"10", c.day);
    expect_views_of(1582, 10, c.shown_day);
    EXPECT_EQ(probe_shown_text(newvlab_014), utf8(u8"1582年10月") + utf8(c.day) + utf8(u8"日はないため、1582年10月") +
                                                 std::to_string(c.shown_day) + utf8(u8"日を表示しています"));
    EXPECT_EQ(probe_shown_text(newvifi_003), std::to_string(c.shown_day));
    EXPECT_EQ(probe_shown_text(newwin000).find(utf8(u8"1582年10月") + std::to_string(c.shown_day) + utf8(u8"日")),
              utf8(u8"Sorafumi ― ").size());
    tagGridFrame frame{};
    ASSERT_TRUE(Grid_Selected_Day_Frame(frame));
    EXPECT_EQ(ink_count(newvdra_001->image(), {frame.x, frame.y, frame.x + 72, frame.y + 13}, kSelectedDayFrame),
              2 * 72 + 2 * 13 - 4);
  }
  EXPECT_TRUE(shows_text(310, 5, 100, "#0000ff", "ユリウス暦"));
}

}  // namespace
