// The traditional theory against published almanac instants, independent of
// our own snapshots. The scan stores the start of the last trisection
// interval, so a solar term comes out up to a quarter of an hour early; with
// the low-precision Sun that makes "up to 20 minutes early". A phase comes out
// within ten minutes either way.
//
// Sources, all times Japan Standard Time to the minute:
// - Solar terms of 2008: National Astronomical Observatory of Japan, 平成20年
//   (2008) 暦要項, table 二十四節気および雑節 (as printed in 私大教 newspaper
//   No. 2269, 11 April 2007).
// - 春分 of 2026: National Astronomical Observatory of Japan, 令和8年 (2026)
//   暦要項.
// - Lunar phases: Fred Espenak, AstroPixels "Sky Event Almanac" for 2008
//   (Eastern European Time, UT + 2), 2011 (Japan Standard Time) and 2023
//   (Indochina Time, UT + 7), converted to Japan Standard Time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/julian_day.h"
#include "events/event_tables.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;

// Terms: traditional minus published within [-20, +1] minutes; the minute
// allows for the published time's rounding.
constexpr double kTermEarliest = -20.0;
constexpr double kTermLatest = 1.0;
// Phases: within 10 minutes either way.
constexpr double kPhaseWindow = 10.0;

struct Published {
  int year, month, day, hour, minute;
  double angle;
};

// The event of `table` (the year's build of `count` records) at `angle`
// nearest to `jd`; its signed distance in minutes.
double minutes_off(const std::vector<tagEvent>& table, double angle, double jd) {
  double best = std::numeric_limits<double>::infinity();
  for (const tagEvent& e : table) {
    if (e.angle != angle) continue;
    const double off = (e.jd - jd) / kMinute;
    if (std::fabs(off) < std::fabs(best)) best = off;
  }
  return best;
}

double published_jd(const Published& p) { return JD(p.year, p.month, p.day, p.hour + p.minute / 60.0, 135.0); }

TEST(AlmanacAccuracy, SolarTermsAreAtMostTwentyMinutesEarly) {
  const Published terms[] = {
      {2008, 1, 6, 8, 25, 285},   // 小寒
      {2008, 2, 4, 20, 0, 315},   // 立春
      {2008, 3, 20, 14, 48, 0},   // 春分
      {2008, 6, 21, 8, 59, 90},   // 夏至
      {2008, 9, 23, 0, 45, 180},  // 秋分
      {2008, 12, 21, 21, 4, 270}, // 冬至
      {2026, 3, 20, 23, 46, 0},   // 春分
  };
  for (const Published& p : terms) {
    const double off = minutes_off(Term_Event_Table(p.year, kYearSpanDays).events, p.angle, published_jd(p));
    EXPECT_GE(off, kTermEarliest) << p.year << "-" << p.month << "-" << p.day << " at " << p.angle << ": " << off;
    EXPECT_LE(off, kTermLatest) << p.year << "-" << p.month << "-" << p.day << " at " << p.angle << ": " << off;
  }
}

TEST(AlmanacAccuracy, LunarPhasesAreWithinTenMinutes) {
  const Published phases[] = {
      {2008, 1, 8, 20, 37, 0},    // new moon
      {2008, 1, 22, 22, 35, 180}, // full moon
      {2008, 2, 7, 12, 44, 0},    // new moon (annular eclipse)
      {2011, 1, 4, 18, 3, 0},     // new moon (partial eclipse)
      {2011, 1, 12, 20, 31, 90},  // first quarter
      {2011, 1, 26, 21, 57, 270}, // last quarter
      {2023, 1, 22, 5, 53, 0},    // new moon
      {2023, 1, 29, 0, 19, 90},   // first quarter
  };
  for (const Published& p : phases) {
    const double off = minutes_off(Phase_Event_Table(p.year, kYearSpanDays).events, p.angle, published_jd(p));
    EXPECT_LE(std::fabs(off), kPhaseWindow) << p.year << "-" << p.month << "-" << p.day << " at " << p.angle
                                            << ": " << off << " minutes";
  }
}

}  // namespace
