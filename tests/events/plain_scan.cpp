#include "events/plain_scan.h"

#include <cmath>

#include "engine/julian_day.h"

const PlainRule kPlainPhases{phase_sky_at, 90, 30.0, true};
const PlainRule kPlainTerms{term_sky_at, 15, 10.0, false};

double plain_search(const PlainRule& rule, double t0, double t1, double* target, tagScanSky* last) {
  for (int pass = 1; pass <= 31; ++pass) {
    const double a0 = rule.sky(t0).angle;
    const tagScanSky end = rule.sky(t1);
    if (last != nullptr) *last = end;
    const double a1 = end.angle;
    *target = rule.step * (static_cast<int>(a1) / rule.step);
    if (std::fabs(*target - (rule.window_on_end ? a1 : a0)) > rule.window) return 0.0;
    if (!(a0 < *target && *target < a1)) return 0.0;
    if (std::fabs(a0 - a1) < 0.01) return t0;
    if (std::fabs(a0 - *target) < std::fabs(a1 - *target)) {
      t1 = (t0 + 2.0 * t1) / 3.0;
    } else {
      t0 = (2.0 * t0 + t1) / 3.0;
    }
  }
  return 0.0;
}

PlainScan plain_year_scan(const PlainRule& rule, double year, double days) {
  PlainScan scan;
  const double first = JD(year, 1, 1, 0, 135.0);
  for (double f = 0; f <= days && scan.events.size() < 59; f += 1) {
    const double t0 = first + f;
    double target = 0.0;
    tagScanSky last{};
    const double jd = plain_search(rule, t0, t0 + 1.0, &target, &last);
    scan.last_sky = last;
    if (jd > 0) scan.events.push_back({target, jd});
  }
  return scan;
}
