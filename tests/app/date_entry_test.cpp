// Date entry through the real fields, button and drawing area: which date a
// commit of the three fields selects, and that nothing but a commit, a step,
// a click or midnight while following today changes it.
#include <gtest/gtest.h>

#include "app/selection/date_selection.h"
#include "app/window/procedures.h"
#include "app/selection/selected_date.h"
#include "main_window_fixture.h"
#include "qt_probe.h"

namespace {

struct EntryCase {
  const char8_t* year;  // as typed (UTF-8)
  const char8_t* month;
  const char8_t* day;
  bool taken;           // false: some field is refused and the date stays
  double y, m, d;       // the selected date when taken
};

const EntryCase kEntries[] = {
    {u8"-666", u8"1", u8"1", true, -666, 1, 1},
    {u8"2100", u8"12", u8"31", true, 2100, 12, 31},
    {u8"-667", u8"12", u8"31", false, 0, 0, 0},
    {u8"2101", u8"1", u8"1", false, 0, 0, 0},
    {u8"2023", u8"0", u8"1", false, 0, 0, 0},
    {u8"2023", u8"4", u8"0", false, 0, 0, 0},
    {u8"2023", u8"13", u8"32", false, 0, 0, 0},
    // A day past the end of its month is the day it runs on to, and a day
    // the reform dropped the Julian day it names.
    {u8"2023", u8" 2", u8"31", true, 2023, 3, 3},
    {u8"1582", u8"10", u8"5", true, 1582, 10, 15},
    {u8"1582", u8"10", u8"10", true, 1582, 10, 20},
    {u8"1582", u8"10", u8"14", true, 1582, 10, 24},
    {u8"2023", u8" 4", u8" 9", true, 2023, 4, 9},  // as the program writes one digit
    // A fraction is refused: it would select a day no table names.
    {u8"2023.5", u8"3", u8"19", false, 0, 0, 0},
    {u8"2023", u8"3", u8"19.25", false, 0, 0, 0},
    {u8"2023.0", u8" 4.00", u8"19.", true, 2023, 4, 19},  // whole numbers written with a point
    {u8"", u8"4", u8"19", false, 0, 0, 0},
    {u8"abc", u8"x", u8"日", false, 0, 0, 0},
    {u8"2023年", u8"4月", u8"19日", false, 0, 0, 0},
    {u8"２０２３", u8"　４", u8"１９", true, 2023, 4, 19},  // an input method in Japanese mode
    {u8"\u2212666", u8"1", u8"1", true, -666, 1, 1},
    {u8"\u2212666", u8"\uFF0D1", u8"1", false, 0, 0, 0},
};

class DateEntryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    build_main_window_once();
    draw(newvdra_001);  // the first run is behind us
  }

  static void type(const EntryCase& c) {
    probe_type_into(newvifi_000, utf8(c.year));
    probe_type_into(newvifi_001, utf8(c.month));
    probe_type_into(newvifi_003, utf8(c.day));
  }

  static void expect_date(double y, double m, double d) {
    EXPECT_EQ(year_g, y);
    EXPECT_EQ(month_g, m);
    EXPECT_EQ(day_g, d);
  }
};

// The button and Enter commit the fields: a date that is taken is selected and
// written back in the program's own form; a refusal keeps the date selected
// before and leaves the fields as typed.
TEST_F(DateEntryTest, ACommitSelectsTheDateOrKeepsTheOldOne) {
  for (const char* how : {"button", "Enter"}) {
    for (const auto& c : kEntries) {
      SCOPED_TRACE(::testing::Message() << how << " [" << utf8(c.year) << "][" << utf8(c.month) << "]["
                                        << utf8(c.day) << "]");
      Select_Date({1999, 7, 7}, newvbtn_004, false);
      type(c);
      if (std::string(how) == "button") probe_click(newvbtn_004);
      else probe_press_key(newvifi_001, "Return");
      if (c.taken) {
        expect_date(c.y, c.m, c.d);
        EXPECT_EQ(Date_Fields_Text(), Date_Fields_Text(c.y, c.m, c.d));
      } else {
        expect_date(1999, 7, 7);
        EXPECT_EQ(probe_shown_text(newvifi_000), utf8(c.year));
        EXPECT_EQ(probe_shown_text(newvifi_003), utf8(c.day));
      }
    }
  }
}

// Drawing and the timer never read the fields: a half-typed year stays as it
// is and the date with it.
TEST_F(DateEntryTest, DrawAndTimerLeaveHalfTypedFieldsAlone) {
  Select_Date({2023, 4, 19}, newvbtn_004, false);
  const std::string said = probe_shown_text(newvlab_014);
  for (const char8_t* typed : {u8"", u8"2", u8"20", u8"3000"}) {
    SCOPED_TRACE(utf8(typed));
    probe_type_into(newvifi_000, utf8(typed));
    draw(newvdra_001);
    timerHandler(20, newvdra_001);
    probe_process_events();
    expect_date(2023, 4, 19);
    EXPECT_EQ(probe_shown_text(newvifi_000), utf8(typed));
    EXPECT_EQ(probe_shown_text(newvlab_014), said);
    EXPECT_EQ(probe_painted_pixels(newvifi_000, "#ff0000"), 0);
  }
}

// Following today, the timer moves the date at midnight in Japan, and
// rewrites the fields only when they still show the old date.
TEST_F(DateEntryTest, MidnightMovesADateThatFollowsToday) {
  static std::time_t now = 0;
  const auto saved = date_entry_clock;
  date_entry_clock = [] { return now; };
  now = 1773068400 - 60;  // 2026-03-09 23:59 JST
  probe_click(newvbtn_016);  // 今日
  expect_date(2026, 3, 9);
  now += 120;  // 2026-03-10 00:01 JST
  timerHandler(20, newvdra_001);
  expect_date(2026, 3, 10);
  EXPECT_EQ(probe_shown_text(newvifi_003), "10");

  // A half-typed field stays as it is; the date still moves on.
  probe_type_into(newvifi_000, "19");
  now += 86400;
  timerHandler(20, newvdra_001);
  expect_date(2026, 3, 11);
  EXPECT_EQ(probe_shown_text(newvifi_000), "19");
  EXPECT_EQ(probe_shown_text(newvifi_003), "10");

  // A date chosen by the person stays through midnight.
  Select_Date({2023, 4, 19}, newvbtn_004, false);
  now += 86400;
  timerHandler(20, newvdra_001);
  expect_date(2023, 4, 19);
  date_entry_clock = saved;
}

TEST_F(DateEntryTest, TimerIsRegisteredOnceAtOneSecond) {
  draw(newvdra_001);
  draw(newvdra_001);
  EXPECT_EQ(probe_timer_intervals(), std::vector<int>{1000});
}

}  // namespace
