#include "events/year_scan.h"

#include <algorithm>
#include <cmath>

#include "engine/julian_day.h"
#include "events/search_rules.h"

namespace {

template <class Rule>
tagYearScan scan(double jd_start, double days) {
  tagYearScan result;
  double month = 0, day = 0;
  Calendar(jd_start, &result.year, &month, &day, &result.start_hour, 1, kJstLongitude);

  // Midnights counted on from 1 January; outside 1582 this is exactly the
  // date rule's midnight of day 1 + f, and across the reform it keeps the
  // days consecutive instead of jumping back nine days.
  const double first = first_midnight_of_year(result.year);
  // The time at which the day-by-day scan, evaluating both ends of every
  // interval afresh with the full positions, would have evaluated last.
  double last_evaluated = first;
  bool start_known = false;  // whether start_angle holds the angle at day f's start
  double start_angle = 0.0;
  for (double f = 0; f <= days && static_cast<int>(result.events.size()) < kScanMaxEvents;) {
    const double t0 = first + f;
    if (!start_known) start_angle = Rule::angle(t0);
    const int quiet = search_detail::quiet_days<Rule>(start_angle);
    if (quiet > 0) {
      // Each of these days ends its search on its first pass, after
      // evaluating its end.
      last_evaluated = first + std::min(f + quiet - 1, std::floor(days)) + 1.0;
      f += quiet;
      start_known = false;
      continue;
    }
    const double t1 = t0 + 1.0;
    const double end_angle = Rule::angle(t1);
    const DaySearch found = search_detail::search<Rule>(t0, t1, start_angle, end_angle, &last_evaluated);
    if (found.jd > 0) result.events.push_back({found.angle, found.jd});
    // Yesterday's end is today's start.
    start_angle = end_angle;
    start_known = true;
    f += 1;
  }
  if (days >= 0) result.last_sky = Rule::sky(last_evaluated);
  return result;
}

}  // namespace

double first_midnight_of_year(double year) { return JD(year, 1, 1, 0, kJstLongitude); }

tagYearScan Scan_Year_Phases(double jd_start, double days) {
  return scan<search_detail::PhaseRule>(jd_start, days);
}

tagYearScan Scan_Year_Terms(double jd_start, double days) { return scan<search_detail::TermRule>(jd_start, days); }
