// The era-date entry of the strip on the real window: Enter converts the
// text, selects the civil date and shows it at once, grid included; every
// kind of refusal and the note of an era not in force reach the message line.
#include <gtest/gtest.h>

#include <string>

#include "app/grid/grid_layout.h"
#include "app/strip/window_strip.h"
#include "calendar/year_view_line.h"
#include "grid_screen.h"
#include "support/close_true_sky.h"

namespace {

std::string message() { return probe_shown_text(newvlab_014); }
bool framed_red(const WSCvifield* field) { return probe_painted_pixels(field, "#ff0000") > 0; }

void enter_era_date(const char8_t* text) {
  probe_type_into(newvifi_018, utf8(text));
  probe_press_key(newvifi_018, "Return");
}

class EraEntryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { show_main_window_on_grid_today(); }
  void SetUp() override {
    type_date(u8"2026", u8"12", u8"11");
    probe_press_key(newvifi_000, "Return");
  }
};

struct ConversionCase {
  const char8_t* text;
  const char* year;  // the fields afterwards
  const char* month;
  const char* day;
  const char8_t* confirmation;  // in the message line
  int month_column;             // the framed cell
  int lunar_day;
};

TEST_F(EraEntryTest, EnterSelectsTheCivilDateAndShowsItAtOnce) {
  const ConversionCase cases[] = {
      {u8"天正10年6月2日", "1582", " 6", "21", u8"天正10年6月2日 = 1582年6月21日（ユリウス暦）", 6, 2},
      {u8"旧暦2023年閏2月29日", "2023", " 4", "19", u8"旧暦2023年閏2月29日 = 2023年4月19日（グレゴリオ暦）", 3, 29},
      {u8"元禄十五年十二月十四日", "1703", " 1", "30", u8"元禄15年12月14日 = 1703年1月30日（グレゴリオ暦）", 13, 14},
      {u8"令和8年1月1日", "2026", " 1", " 1", u8"令和8年1月1日 = 2026年1月1日（グレゴリオ暦）", 12, 13},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(utf8(c.text));
    enter_era_date(c.text);
    EXPECT_EQ(probe_shown_text(newvifi_000), c.year);
    EXPECT_EQ(probe_shown_text(newvifi_001), c.month);
    EXPECT_EQ(probe_shown_text(newvifi_003), c.day);
    EXPECT_EQ(year_g, std::stod(c.year));
    // The conversion confirms itself.
    EXPECT_EQ(message(), utf8(c.confirmation));
    EXPECT_FALSE(framed_red(newvifi_018));
    // Every view shows the new date at once: the lists, the line, the grid.
    EXPECT_EQ(newlist_001->itemText(1).substr(6, 4), c.year);
    EXPECT_TRUE(shows_title(Grid_Title_Text().c_str()));
    EXPECT_EQ(ink_count(newvdra_001->image(), day_cell(c.lunar_day, c.month_column), kSelectedDayFrame),
              2 * 72 + 2 * 13 - 4);
  }
}

// A date of an era's last year after the next era began converts by the
// year count; the message line names the era in force, and keeps saying so
// through the timer's redraws until a date field changes.
TEST_F(EraEntryTest, AnEraNotInForceIsNoted) {
  enter_era_date(u8"元亀4年8月1日");
  EXPECT_EQ(probe_shown_text(newvifi_000), "1573");
  EXPECT_EQ(probe_shown_text(newvifi_001), " 8");
  EXPECT_EQ(probe_shown_text(newvifi_003), "28");
  const std::string noted = utf8(u8"元亀4年8月1日 = 1573年8月28日（ユリウス暦）　この日の元号は天正です。");
  EXPECT_EQ(message(), noted);
  redraw_area();
  EXPECT_EQ(message(), noted);
  // A conversion without a note has its confirmation alone.
  enter_era_date(u8"天正10年6月2日");
  EXPECT_EQ(message(), utf8(u8"天正10年6月2日 = 1582年6月21日（ユリウス暦）"));
}

struct RefusalCase {
  const char8_t* text;
  const char8_t* message;
};

// Each refusal names its fact in the message line, frames the field in red
// and leaves the selected date as it was.
TEST_F(EraEntryTest, EveryRefusalReachesTheMessageLine) {
  const RefusalCase cases[] = {
      {u8"", u8"日付として読めません（例: 天正10年6月2日）。"},
      {u8"天正十年六月二", u8"日付として読めません（例: 天正10年6月2日）。"},
      {u8"天地10年1月1日", u8"「天地」という元号はありません。"},
      {u8"元亀5年1月1日", u8"元亀は4年までです。"},
      {u8"旧暦2023年閏3月1日", u8"旧暦2023年の閏月は閏2月です。"},
      {u8"旧暦2024年閏1月1日", u8"旧暦2024年に閏月はありません。"},
      {u8"天正10年13月1日", u8"月は1から12までです。"},
      {u8"天正10年6月31日", u8"天正10年6月は30日までです。"},
      {u8"明治5年12月3日", u8"明治5年12月2日の翌日は明治6年1月1日です。"},
      {u8"旧暦2101年1月1日", u8"旧暦の年は-666年から2100年までです。"},
      {u8"旧暦2100年12月2日", u8"2100年12月31日より後の日付です。"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(utf8(c.text));
    enter_era_date(c.text);
    EXPECT_EQ(message(), utf8(c.message));
    EXPECT_TRUE(framed_red(newvifi_018));
    EXPECT_EQ(year_g, 2026);
    EXPECT_EQ(month_g, 12);
    EXPECT_EQ(day_g, 11);
    // The timer's redraw keeps the sentence.
    redraw_area();
    EXPECT_EQ(message(), utf8(c.message));
  }
  enter_era_date(u8"令和8年12月11日");
  EXPECT_FALSE(framed_red(newvifi_018));
  EXPECT_EQ(message(), utf8(u8"令和8年12月11日 = 2026年12月11日（グレゴリオ暦）"));
}

// The field and its button lie in the room the strip keeps for them, the
// button 暦要項 beside them, and every text fits its widget.
TEST_F(EraEntryTest, TheEntryFitsItsRoom) {
  auto inside = [](const ProbeRect& r, const tagStripRect& room) {
    return r.x >= room.x && r.y >= room.y && r.x + r.width <= room.x + room.width &&
           r.y + r.height <= room.y + room.height;
  };
  EXPECT_TRUE(inside(probe_geometry(newvifi_018), kEraEntryRoom));
  EXPECT_TRUE(inside(probe_geometry(newvbtn_019), kEraEntryRoom));
  EXPECT_TRUE(inside(probe_geometry(newvbtn_020), kAlmanacButton));
  EXPECT_LE(probe_geometry(newvifi_018).x + probe_geometry(newvifi_018).width, probe_geometry(newvbtn_019).x);
  const std::string hint = probe_placeholder(newvifi_018);
  EXPECT_EQ(hint, utf8(u8"和暦・旧暦（例: 天正10年6月2日）"));
  EXPECT_LT(probe_text_width(newvifi_018, "和暦・旧暦（例: 天正10年6月2日）"), probe_geometry(newvifi_018).width - 8);
  for (WSCvbtn* b : {newvbtn_019, newvbtn_020})
    EXPECT_LT(probe_text_width(b, newvbtn_019 == b ? "変換" : "暦要項"), probe_geometry(b).width - 8);
  // The button does what Enter does.
  probe_type_into(newvifi_018, utf8(u8"天正10年6月2日"));
  probe_click(newvbtn_019);
  EXPECT_EQ(year_g, 1582);
  EXPECT_EQ(day_g, 21);
}

}  // namespace
