// The months of the old lunisolar calendar computed from the true Sun and
// Moon, by the rules of the modern old calendar (those of the 天保暦 with true
// new moons and true solar terms):
//
// - a month begins on the civil day that holds the apparent new moon;
// - the month that holds the winter solstice (冬至, 270° of apparent solar
//   longitude) is the eleventh;
// - when there are 13 months from one such month to the next, the first of
//   them that holds no middle solar term (中気, a multiple of 30°) is the leap
//   month, numbered after the month before it.
//
// Everything is compared by civil days, never by instants: a middle term on
// the day a month begins belongs to that month. The day is counted in the
// time of its era: Japan Standard Time (135°E) from 1888, Tokyo local mean
// time (139°44′40″E) from 1873 to 1887, and Kyoto local apparent solar time
// (the 天保暦's reckoning) before 1873.
//
// Uses the Swiss Ephemeris through engine/true_sky; any thread may call these.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sky_result.h"

// How a civil day is counted.
enum class DayReckoning {
  kKyotoApparent,  // Kyoto local apparent solar time, before 1873
  kTokyoMean,      // Tokyo local mean time, 1873 to 1887
  kJst,            // Japan Standard Time, from 1888
};

// The reckoning of the civil day with Julian day number `day_number`.
DayReckoning Day_Reckoning(std::int32_t day_number);

// The Julian day number of the civil day that holds the instant `jd_ut`, in
// the reckoning of its era; 0 for an instant that is not finite or where the
// library cannot give the equation of time (never within 1844 to 2200).
std::int32_t Sky_Civil_Day(double jd_ut);

// The instant (UT) at which the civil day `day_number` begins, in the
// reckoning of its era; NaN where the equation of time cannot be had.
double Sky_Day_Start(std::int32_t day_number);

struct tagSkyMonth {
  std::int32_t first_day;  // Julian day number of the month's first day
  int lunar_month;         // 1 to 12; a leap month repeats the month before it
  bool leap;
  double new_moon;         // the apparent new moon that begins it (UT)
  int middle_terms;        // middle solar terms it holds: 0, 1 or 2
};

struct tagSkyLunarYear {
  int year = 0;        // the civil year in which its first month begins
  std::vector<tagSkyMonth> months;  // 12, or 13 with a leap month
  std::int32_t next_first_day = 0;  // the first day of the next lunar year
};

// The lunar year whose first month begins in civil year `year`, with the
// theories that served. The rules hold for the calendar since 1844: years
// outside 1844 to 2200, like a failing ephemeris, give no value and say why.
Sky_Result<tagSkyLunarYear> Sky_Lunar_Year(int year);

inline constexpr int kSkyMonthsFirstYear = 1844;
inline constexpr int kSkyMonthsLastYear = 2200;
