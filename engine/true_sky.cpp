#include "engine/true_sky.h"

#include "engine/swiss_thread.h"

#include <swephexp.h>

#include <cmath>
#include <limits>

#include "engine/ephemeris_files.h"
#include "engine/sky_theory.h"

namespace {

// Mean daily motion of the Sun's longitude and of the Moon's elongation,
// only for the first guess of a search.
constexpr double kSunMeanRate = 360.0 / 365.2422;
constexpr double kElongationMeanRate = 360.0 / 29.530589;

// Newton's method leaves an error of about K·step² after a step, where K is
// half the angle's acceleration over its rate: below 0.1 per day for the
// elongation, far less for the Sun. A step under 1e-4 days therefore leaves
// well under a millisecond, and the search stops once it has taken one.
// (Finer tolerances only chase noise: at the wrap through 0 degrees the
// built-in theory's longitude jumps by a few 1e-8 degrees.)
constexpr double kStepTolerance = 1e-4;
constexpr int kMaxIterations = 30;

// Each thread has its own message, as it has its own library state.
thread_local std::string last_error;

double nan() { return std::numeric_limits<double>::quiet_NaN(); }

double fail(const std::string& message) {
  last_error = message;
  return nan();
}

int ephemeris_flag(double jd_ut) {
  return Ephemeris_Files_Cover(jd_ut) ? SEFLG_SWIEPH : SEFLG_MOSEPH;
}

double reduce360(double x) {
  const double r = x - 360.0 * std::floor(x / 360.0);
  return r >= 360.0 ? 0.0 : r;
}

// The signed difference a − b, in (−180, 180].
double difference180(double a, double b) {
  const double d = reduce360(a - b);
  return d > 180.0 ? d - 360.0 : d;
}

struct Motion {
  double longitude;  // degrees
  double rate;       // degrees per day
  bool ok;
};

// Apparent geocentric longitude and its daily rate of body `body` at `jd_ut`.
Motion body_motion(int body, double jd_ut) {
  if (!std::isfinite(jd_ut)) {
    fail("not a finite Julian day");
    return {0, 0, false};
  }
  Swiss_Open_This_Thread();
  double xx[6] = {};
  char serr[AS_MAXCH] = "";
  const int flag = ephemeris_flag(jd_ut) | SEFLG_SPEED;
  // Where the files are missing the library falls back to Moshier by itself
  // and says so in serr; only ERR is a failure. The flags it returns name
  // the theory that served.
  const int served = swe_calc_ut(jd_ut, body, flag, xx, serr);
  if (served == ERR) {
    fail(serr[0] ? serr : "swe_calc_ut failed");
    return {0, 0, false};
  }
  Note_Sky_Theory((flag & SEFLG_SWIEPH) != 0, (served & SEFLG_SWIEPH) != 0);
  if (!std::isfinite(xx[0]) || !std::isfinite(xx[3])) {
    fail("swe_calc_ut returned no finite position");
    return {0, 0, false};
  }
  return {xx[0], xx[3], true};
}

Motion sun_motion(double jd_ut) { return body_motion(SE_SUN, jd_ut); }

Motion elongation_motion(double jd_ut) {
  const Motion moon = body_motion(SE_MOON, jd_ut);
  if (!moon.ok) return moon;
  const Motion sun = sun_motion(jd_ut);
  if (!sun.ok) return sun;
  return {reduce360(moon.longitude - sun.longitude), moon.rate - sun.rate, true};
}

// Newton's method on an angle that only grows, from a first guess. The
// angle's own rate makes each step exact to first order.
double passage(Motion (*motion)(double), double target_deg, double jd_guess) {
  if (!std::isfinite(target_deg)) return fail("not a finite target angle");
  if (!std::isfinite(jd_guess)) return fail("not a finite Julian day");
  const double target = reduce360(target_deg);
  double t = jd_guess;
  for (int i = 0; i < kMaxIterations; ++i) {
    const Motion m = motion(t);
    if (!m.ok) return nan();
    if (!(m.rate > 0)) return fail("the angle does not grow at this instant");
    const double step = difference180(target, m.longitude) / m.rate;
    t += step;
    if (std::fabs(step) < kStepTolerance) {
      last_error.clear();
      return t;
    }
  }
  return fail("the crossing search did not converge");
}

// The first passage at or after jd_from: the guess goes forward by the
// angle still to run at the mean rate.
double crossing(Motion (*motion)(double), double mean_rate, double target_deg, double jd_from) {
  if (!std::isfinite(target_deg)) return fail("not a finite target angle");
  const Motion start = motion(jd_from);
  if (!start.ok) return nan();
  return passage(motion, target_deg, jd_from + reduce360(target_deg - start.longitude) / mean_rate);
}

}  // namespace

double True_Sun_Longitude(double jd_ut) {
  const Motion m = sun_motion(jd_ut);
  if (!m.ok) return nan();
  last_error.clear();
  return reduce360(m.longitude);
}

double True_Moon_Elongation(double jd_ut) {
  const Motion m = elongation_motion(jd_ut);
  if (!m.ok) return nan();
  last_error.clear();
  return m.longitude;
}

double True_Sun_Longitude_Crossing(double target_deg, double jd_ut_from) {
  return crossing(sun_motion, kSunMeanRate, target_deg, jd_ut_from);
}

double True_Moon_Elongation_Crossing(double target_deg, double jd_ut_from) {
  return crossing(elongation_motion, kElongationMeanRate, target_deg, jd_ut_from);
}

double True_Sun_Longitude_Passage(double target_deg, double jd_ut_guess) {
  return passage(sun_motion, target_deg, jd_ut_guess);
}

double True_Moon_Elongation_Passage(double target_deg, double jd_ut_guess) {
  return passage(elongation_motion, target_deg, jd_ut_guess);
}

double Equation_Of_Time_Days(double jd_ut) {
  if (!std::isfinite(jd_ut)) return fail("not a finite Julian day");
  Swiss_Open_This_Thread();
  double e = 0;
  char serr[AS_MAXCH] = "";
  if (swe_time_equ(jd_ut, &e, serr) == ERR || !std::isfinite(e)) return fail(serr[0] ? serr : "swe_time_equ failed");
  last_error.clear();
  return e;
}

double Delta_T_Seconds(double jd_ut) {
  if (!std::isfinite(jd_ut)) return fail("not a finite Julian day");
  Swiss_Open_This_Thread();
  char serr[AS_MAXCH] = "";
  const double days = swe_deltat_ex(jd_ut, ephemeris_flag(jd_ut), serr);
  if (!std::isfinite(days)) return fail(serr[0] ? serr : "swe_deltat_ex failed");
  last_error.clear();
  return days * 86400.0;
}

tagInstant To_Ut(const tagInstant& t) {
  if (t.scale == TimeScale::kUT) return t;
  // ΔT at the TT instant first, then at the UT instant it gives.
  const double first = Delta_T_Seconds(t.jd);
  const double second = Delta_T_Seconds(t.jd - first / 86400.0);
  return On_Scale(t, TimeScale::kUT, second);
}

tagInstant To_Tt(const tagInstant& t) {
  if (t.scale == TimeScale::kTT) return t;
  return On_Scale(t, TimeScale::kTT, Delta_T_Seconds(t.jd));
}

double True_Sun_Longitude(const tagInstant& t) { return True_Sun_Longitude(To_Ut(t).jd); }

double True_Moon_Elongation(const tagInstant& t) { return True_Moon_Elongation(To_Ut(t).jd); }

double Delta_T_Sigma_Seconds(double year) {
  if (!std::isfinite(year)) return fail("not a finite year");
  const double c = (year - 1820.0) / 100.0;
  last_error.clear();
  return std::fmax(0.8 * c * c, kDeltaTSigmaFloorSeconds);
}

double Decimal_Year(double jd_ut) { return 2000.0 + (jd_ut - 2451545.0) / 365.25; }

const std::string& True_Sky_Error() { return last_error; }

void True_Sky_Close() { Swiss_Close_This_Thread(); }
