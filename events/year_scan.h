// The scans of a year for lunar phases and solar terms.
#pragma once

#include <optional>
#include <vector>

#include "events/day_search.h"

// One event a scan found: its target angle and the start of the interval
// that converged on it.
struct tagScanEvent {
  double angle;  // degrees: a multiple of 90 (phases) or 15 (terms)
  double jd;     // Julian day (UT)
  bool operator==(const tagScanEvent&) const = default;
};

// A scan stops once it holds this many events.
inline constexpr int kScanMaxEvents = 59;

// What one scan of a year found, and where it stood.
struct tagYearScan {
  std::vector<tagScanEvent> events;  // time order, at most kScanMaxEvents
  // The civil date the scan counts from (JST): the year of its start, and the
  // hour of the start within its day; the scan itself works from 1 January.
  double year = 0;
  double start_hour = 0;
  // The Sun and the Moon as the day-by-day scan, which evaluates both ends of
  // every interval afresh, computed them last; none for a negative span.
  std::optional<tagScanSky> last_sky;
};

// Scans day offsets 0, 1, 2, ... not beyond `days`, each day from one midnight
// (Japan Standard Time) to the next, counted from 1 January of the year in
// which `jd_start` falls. Consecutive days are consecutive Julian days, also
// across the calendar reform of 1582. Stops once kScanMaxEvents are found.
tagYearScan Scan_Year_Phases(double jd_start, double days);
tagYearScan Scan_Year_Terms(double jd_start, double days);

// Julian day of 00:00 Japan Standard Time on 1 January of `year`.
double first_midnight_of_year(double year);
