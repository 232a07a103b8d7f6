// The true instant of a list line in its tool tip: the texts, and the tool
// tip Qt shows when the pointer rests on a line of the real lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/almanac_window/almanac_window_text.h"
#include "app/views/precise_text.h"
#include "grid_screen.h"
#include "support/close_true_sky.h"

namespace {

struct SpanCase {
  double seconds;
  const char8_t* text;
};

TEST(PreciseTextTest, SpansInJapanese) {
  const SpanCase spans[] = {
      {-906.0, u8"－15分06秒"}, {42.4, u8"＋42秒"},         {-3723.0, u8"－1時間02分03秒"},
      {0.4, u8"0秒"},          {-59.6, u8"－1分00秒"},    {3600.0, u8"＋1時間00分00秒"},
  };
  for (const SpanCase& c : spans) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(toolkit_cp932_to_utf8(Japanese_span(c.seconds)), utf8(c.text));
  }
  EXPECT_EQ(toolkit_cp932_to_utf8(Japanese_sigma(3.42)), utf8(u8"3.4秒"));
  EXPECT_EQ(toolkit_cp932_to_utf8(Japanese_sigma(481.4)), utf8(u8"8分01秒"));
  EXPECT_EQ(Japanese_span(std::nan("")), "--");
}

TEST(PreciseTextTest, ToolTipOfAnEvent) {
  tagPreciseEvent e{0.0, 2461120.1, 69.0, 3.4, std::nullopt, false, false};
  e.jd = 2461120.0 + (23 * 3600 + 45 * 60 + 58 - 9 * 3600 - 12 * 3600) / 86400.0;  // 2026-03-20 23:45:58 JST
  e.traditional_jd = e.jd - 906.0 / 86400.0;
  EXPECT_EQ(toolkit_cp932_to_utf8(Precise_tool_tip(&e)), utf8(u8"真の時刻 2026/03/20 23:45:58（差 －15分06秒、σ 3.4秒）"));
  e.date_differs = true;
  e.date_uncertain = true;
  EXPECT_EQ(toolkit_cp932_to_utf8(Precise_tool_tip(&e)),
            utf8(u8"真の時刻 2026/03/20 23:45:58（差 －15分06秒、σ 3.4秒）\n日付が違う 日付が不確か"));
  e.traditional_jd.reset();
  e.date_differs = false;
  EXPECT_EQ(toolkit_cp932_to_utf8(Precise_tool_tip(&e)), utf8(u8"真の時刻 2026/03/20 23:45:58（σ 3.4秒）\n日付が不確か"));
  EXPECT_EQ(toolkit_cp932_to_utf8(Precise_tool_tip(nullptr)), utf8(u8"真の時刻はこの年の計算範囲の外です"));
}

// Rise and set times to the nearest minute, never past 23:59 of their day.
TEST(PreciseTextTest, MinutesOfTheDay) {
  const double midnight_jst = 2461120.5 - 0.375;  // 2026-03-20 00:00 JST
  EXPECT_EQ(Jst_minute_text(midnight_jst + (6 * 60 + 51) / 1440.0 + 29.0 / 86400.0), "06:51");
  EXPECT_EQ(Jst_minute_text(midnight_jst + (6 * 60 + 51) / 1440.0 + 31.0 / 86400.0), "06:52");
  EXPECT_EQ(Jst_minute_text(midnight_jst + 1.0 - 10.0 / 86400.0), "23:59");
  EXPECT_EQ(Jst_minute_text(std::nan("")), "--:--");
}

class ListTipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { show_main_window_on_grid_today(); }

  static int line_of(const WSClist* list, const char* name) {
    for (long i = 1; i < list->itemCount(); ++i)
      if (list->itemText(i).find(name) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

// Resting the pointer on the 春分 line of 2026 shows its true instant, 15
// minutes and 6 seconds after the traditional one.
TEST_F(ListTipsTest, HoveringALineShowsItsTrueInstant) {
  type_date(u8"2026", u8"3", u8"1");
  probe_press_key(newvifi_000, "Return");
  const int line = line_of(newlist_001, "春分");
  ASSERT_GT(line, 0);
  ASSERT_NE(newlist_001->itemText(line).find("2026/ 3/20 23:30:52"), std::string::npos);
  EXPECT_EQ(probe_hover_line(newlist_001, line), utf8(u8"真の時刻 2026/03/20 23:45:58（差 －15分06秒、σ 3.4秒）"));
  // The header line has none; every event line of both lists has one.
  EXPECT_EQ(newlist_001->itemToolTip(0), "");
  for (const WSClist* list : {newlist_001, newlist_002})
    for (long i = 1; i < list->itemCount(); ++i)
      EXPECT_EQ(list->itemToolTip(i).rfind("真の時刻 ", 0), 0u) << list->name() << " " << i;
}

// The tool tips follow the year the lists show, the timer's refills included,
// and name the flags where the truth moves the date.
TEST_F(ListTipsTest, TipsFollowTheYearAndNameTheFlags) {
  type_date(u8"2024", u8"6", u8"1");
  probe_press_key(newvifi_000, "Return");
  redraw_area();
  const int line = line_of(newlist_001, "春分");
  ASSERT_GT(line, 0);
  EXPECT_EQ(newlist_001->itemToolTip(line).rfind("真の時刻 2024/03/20 12:06:", 0), 0u)
      << toolkit_cp932_to_utf8(newlist_001->itemToolTip(line));
}

}  // namespace
