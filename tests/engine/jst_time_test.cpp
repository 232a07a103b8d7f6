// The formatters of JST dates and times: which day a time near midnight
// belongs to, and the texts.
#include "engine/jst_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/day_number.h"
#include "engine/jst.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

// 2026-03-20 00:00 JST, a day number's midnight, and instants around it.
const double kMidnight = Jst_Midnight(Day_Number(2026, 3, 20));

TEST(JstTime, TextsOfOneInstant) {
  const double t = kMidnight + (23 * 3600 + 45 * 60 + 58.2) * kSecond;
  EXPECT_EQ(Jst_Iso_Text(t), "2026-03-20T23:45:58+09:00");
  EXPECT_EQ(Jst_Slash_Text(t), "2026/03/20 23:45:58");
  EXPECT_EQ(Jst_Clock_Text(t), "23:45:58");
  EXPECT_EQ(Jst_Minute_Text(t), "23:46");
  EXPECT_EQ(Civil_Date_Text(Day_Number(-525, 9, 29)), "-0525-09-29");
  EXPECT_EQ(Civil_Date_Text(Day_Number(604, 5, 6)), "0604-05-06");
  EXPECT_EQ(Civil_Date_Text(Day_Number(0, 1, 1)), "0000-01-01");
  EXPECT_EQ(Jst_Iso_Text(Jst_Midnight(Day_Number(-600, 3, 28)) + 0.5), "-0600-03-28T12:00:00+09:00");
  EXPECT_EQ(Jst_Slash_Text(Jst_Midnight(Day_Number(645, 7, 17))), " 645/07/17 00:00:00");
}

// Near midnight an event's time carries into the next day; a clock time of
// the day stays on it.
TEST(JstTime, JustBeforeMidnight) {
  struct Case {
    double seconds_before;
    const char* iso;
    const char* clock;
    const char* minute;
  };
  const Case cases[] = {
      {0.6, "2026-03-19T23:59:59+09:00", "23:59:59", "23:59"},
      {0.4, "2026-03-20T00:00:00+09:00", "23:59:59", "23:59"},
      {1.6, "2026-03-19T23:59:58+09:00", "23:59:58", "23:59"},
      {45.0, "2026-03-19T23:59:15+09:00", "23:59:15", "23:59"},
  };
  for (const Case& c : cases) {
    const double t = kMidnight - c.seconds_before * kSecond;
    EXPECT_EQ(Jst_Iso_Text(t), c.iso) << c.seconds_before;
    EXPECT_EQ(Jst_Clock_Text(t), c.clock) << c.seconds_before;
    EXPECT_EQ(Jst_Minute_Text(t), c.minute) << c.seconds_before;
  }
  const std::optional<tagJstTime> carried = Jst_Time(kMidnight - 0.4 * kSecond);
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->day, Day_Number(2026, 3, 20));
  EXPECT_EQ(carried->second, 0);
}

TEST(JstTime, NoTimeOutsideEveryCalendar) {
  for (const double jd : {std::numeric_limits<double>::quiet_NaN(), 2e9, -std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(Jst_Time(jd)) << jd;
    EXPECT_EQ(Jst_Iso_Text(jd), "invalid");
    EXPECT_EQ(Jst_Slash_Text(jd), "--");
    EXPECT_EQ(Jst_Minute_Text(jd), "--:--");
  }
}

// Across the reform the dates are Julian up to 1582-10-04.
TEST(JstTime, TheReformOf1582) {
  EXPECT_EQ(Jst_Iso_Text(Jst_Midnight(Day_Number(1582, 10, 4)) + 0.25), "1582-10-04T06:00:00+09:00");
  EXPECT_EQ(Jst_Iso_Text(Jst_Midnight(Day_Number(1582, 10, 4)) + 1.25), "1582-10-15T06:00:00+09:00");
}

}  // namespace
