#include "events/day_search.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/moon.h"
#include "engine/sun.h"
#include "events/search_rules.h"

namespace {

// The Sun's geometric longitude `lam` at radius vector `dist`, corrected for
// aberration and for nutation in longitude.
double apparent_solar_longitude(double t, double lam, double dist) {
  const double centuries = (t - 2451545.0) / 36525.0;
  const double nutation = -0.00478 * std::sin(radians(125.04 - 1934.136 * centuries)) +
                          0.00037 * std::sin(radians(200.93 + 72001.539 * centuries));
  return (lam - 0.005693 / dist) + nutation;
}

// Brings the angle into (upper - 360, upper]: one turn up if negative, then
// one turn down above `upper`.
double wrap(double a, double upper) {
  if (a < 0) a += 360.0;
  if (a > upper) a -= 360.0;
  return a;
}

}  // namespace

tagScanSky phase_sky_at(double t) {
  tagScanSky sky{};
  Moon_Position(t, &sky.moon, 0, kObserverLatitude, kObserverLongitude, kAlmanacObserver);
  Sun_Position(t, &sky.sun, kAlmanacObserver);
  sky.angle = wrap(sky.moon.lam - apparent_solar_longitude(t, sky.sun.lam, sky.sun.dist), 340.0);
  return sky;
}

tagScanSky term_sky_at(double t) {
  tagScanSky sky{};
  Sun_Position(t, &sky.sun, kAlmanacObserver);
  sky.angle = wrap(apparent_solar_longitude(t, sky.sun.lam, sky.sun.dist), 350.0);
  return sky;
}

double phase_angle_only(double t) {
  const double moon = moon_longitude(t);
  const SunEcliptic sun = sun_ecliptic(t);
  return wrap(moon - apparent_solar_longitude(t, sun.lam, sun.dist), 340.0);
}

double term_angle_only(double t) {
  const SunEcliptic sun = sun_ecliptic(t);
  return wrap(apparent_solar_longitude(t, sun.lam, sun.dist), 350.0);
}

DaySearch search_phase_day(double t0, double t1) {
  using search_detail::PhaseRule;
  double last = 0.0;
  return search_detail::search<PhaseRule>(t0, t1, PhaseRule::angle(t0), PhaseRule::angle(t1), &last);
}

DaySearch search_term_day(double t0, double t1) {
  using search_detail::TermRule;
  double last = 0.0;
  return search_detail::search<TermRule>(t0, t1, TermRule::angle(t0), TermRule::angle(t1), &last);
}
