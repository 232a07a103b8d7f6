#include "engine/rise_set.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ephemeris_files.h"
#include <string>
#include <utility>

#include "engine/swiss_thread.h"

namespace {

// Standard refraction at the horizon, 35'08", the national almanac's value:
// the horizon is lowered by it and the library adds no refraction of its own.
constexpr double kHorizonRefractionDeg = (35.0 + 8.0 / 60.0) / 60.0;

Sky_Failure failed(std::string message, const tagSkyTheories& theories = {}) {
  return {std::move(message), theories};
}

int ephemeris_for(double jd) {
  return Ephemeris_Files_Cover(jd) ? SEFLG_SWIEPH : SEFLG_MOSEPH;
}

// Where the sampled search is sure to see every crossing (see the header).
constexpr double kSampledLatitudeLimit = 55.0;
constexpr double kSampleStepDays = 1.0 / 24.0;
// The crossing is refined until its bracket is shorter than this (about 9 ms).
constexpr double kRefinedToDays = 1e-7;
// Diameters the library gives the discs, metres, and its astronomical unit.
constexpr double kSunDiameterM = 1392000000.0;
constexpr double kMoonDiameterM = 3475000.0;
constexpr double kAstronomicalUnitM = 1.49597870700e+11;

// The height of the body's upper limb (or centre) above the lowered horizon,
// degrees, seen from the place (topocentric, no refraction): the function
// whose zeros swe_rise_trans_true_hor finds.
class Limb_Height {
 public:
  Limb_Height(Horizon_Body body, double jd, double latitude, double longitude, Disc_Point point)
      : planet_(body == Horizon_Body::Sun ? SE_SUN : SE_MOON),
        diameter_m_(point == Disc_Point::Centre ? 0.0
                    : body == Horizon_Body::Sun ? kSunDiameterM
                                                : kMoonDiameterM),
        flags_(ephemeris_for(jd) | SEFLG_EQUATORIAL | SEFLG_TOPOCTR),
        geopos_{longitude, latitude, 0.0} {
    swe_set_topo(longitude, latitude, 0.0);
  }

  // False when the library fails; its message is then in `error`.
  bool at(double jd_ut, double& height) {
    double xx[6];
    char serr[AS_MAXCH] = "";
    const int served = swe_calc_ut(jd_ut, planet_, flags_, xx, serr);
    if (served < 0) {
      error = serr[0] ? serr : "swe_calc_ut failed";
      return false;
    }
    theories_ |= Sky_Theory_Served((flags_ & SEFLG_SWIEPH) != 0, (served & SEFLG_SWIEPH) != 0);
    const double semidiameter = std::asin(diameter_m_ / 2.0 / kAstronomicalUnitM / xx[2]) * 180.0 / M_PI;
    double horizontal[3];
    swe_azalt(jd_ut, SE_EQU2HOR, geopos_, 0.0, 0.0, xx, horizontal);
    height = horizontal[1] + semidiameter + kHorizonRefractionDeg;
    return true;
  }

  // The theories of the positions so far.
  const tagSkyTheories& theories() const { return theories_; }

  std::string error;

 private:
  tagSkyTheories theories_;
  int planet_;
  double diameter_m_;
  int flags_;
  double geopos_[3];
};

// The zero of the limb's height between t0 (height h0) and t1 (h1), which
// lie on either side of it: regula falsi, Illinois variant.
bool refine(Limb_Height& height, double t0, double h0, double t1, double h1, double& root) {
  int side = 0;
  while (t1 - t0 > kRefinedToDays) {
    const double t = (t0 * h1 - t1 * h0) / (h1 - h0);
    double h = 0.0;
    if (!height.at(t, h)) return false;
    if ((h < 0.0) == (h0 < 0.0)) {
      t0 = t;
      h0 = h;
      if (side == -1) h1 /= 2.0;
      side = -1;
    } else {
      t1 = t;
      h1 = h;
      if (side == 1) h0 /= 2.0;
      side = 1;
    }
    if (h == 0.0) break;
  }
  root = (t0 * h1 - t1 * h0) / (h1 - h0);
  if (!(root >= t0 && root <= t1)) root = (t0 + t1) / 2.0;
  return true;
}

}  // namespace

Sky_Result<tagHorizonDay> Horizon_Crossings(Horizon_Body body, double jd_from, double jd_to, double latitude,
                                            double longitude, Disc_Point point) {
  if (!std::isfinite(jd_from) || !std::isfinite(jd_to)) return failed("not a finite Julian day");
  if (!(std::fabs(latitude) <= kSampledLatitudeLimit)) {
    const Sky_Result<tagHorizonCrossing> rise =
        Horizon_Crossing(body, Horizon_Event::Rise, jd_from, jd_to, latitude, longitude, point);
    if (!rise) return rise.failure();
    Sky_Result<tagHorizonCrossing> set =
        Horizon_Crossing(body, Horizon_Event::Set, jd_from, jd_to, latitude, longitude, point);
    set.add_theories(rise.theories());
    if (!set) return set.failure();
    return {tagHorizonDay{*rise, *set}, set.theories()};
  }
  if (!(longitude >= -180.0 && longitude <= 180.0)) return failed("not a place on the Earth");
  Swiss_Open_This_Thread();
  Limb_Height height(body, jd_from, latitude, longitude, point);
  tagHorizonDay day{{Horizon_Status::None, 0.0}, {Horizon_Status::None, 0.0}};
  const int steps = std::max(1, static_cast<int>(std::ceil((jd_to - jd_from) / kSampleStepDays)));
  double t0 = jd_from;
  double h0 = 0.0;
  if (!height.at(t0, h0)) return failed(height.error, height.theories());
  for (int i = 1; i <= steps && (day.rise.status == Horizon_Status::None || day.set.status == Horizon_Status::None);
       ++i) {
    const double t1 = std::min(jd_to, jd_from + i * kSampleStepDays);
    double h1 = 0.0;
    if (!height.at(t1, h1)) return failed(height.error, height.theories());
    const bool rises = h0 < 0.0 && h1 >= 0.0;
    const bool sets = h0 >= 0.0 && h1 < 0.0;
    tagHorizonCrossing& found = rises ? day.rise : day.set;
    if ((rises || sets) && found.status == Horizon_Status::None) {
      double root = 0.0;
      if (!refine(height, t0, h0, t1, h1, root)) return failed(height.error, height.theories());
      // The span is half-open, as Horizon_Crossing's.
      if (root < jd_to) found = {Horizon_Status::Found, root};
    }
    t0 = t1;
    h0 = h1;
  }
  return {day, height.theories()};
}

Sky_Result<tagHorizonCrossing> Horizon_Crossing(Horizon_Body body, Horizon_Event event, double jd_from,
                                                double jd_to, double latitude, double longitude,
                                                Disc_Point point) {
  if (!std::isfinite(jd_from) || !std::isfinite(jd_to)) return failed("not a finite Julian day");
  if (!(latitude >= -90.0 && latitude <= 90.0) || !(longitude >= -180.0 && longitude <= 180.0))
    return failed("not a place on the Earth");
  Swiss_Open_This_Thread();
  const int ephemeris = Ephemeris_Files_Cover(jd_from) ? SEFLG_SWIEPH : SEFLG_MOSEPH;
  int rsmi = (event == Horizon_Event::Rise ? SE_CALC_RISE : SE_CALC_SET) | SE_BIT_NO_REFRACTION;
  if (point == Disc_Point::Centre) rsmi |= SE_BIT_DISC_CENTER;
  double geopos[3] = {longitude, latitude, 0.0};
  double tret = 0.0;
  char serr[AS_MAXCH] = "";
  const int result =
      swe_rise_trans_true_hor(jd_from, body == Horizon_Body::Sun ? SE_SUN : SE_MOON, nullptr, ephemeris, rsmi,
                              geopos, 0.0, 0.0, -kHorizonRefractionDeg, &tret, serr);
  if (result == ERR) return failed(serr[0] ? serr : "swe_rise_trans failed");
  // This call returns no flags: the library's note in serr ("... not found
  // in PATH ... using Moshier eph.") tells that the files did not serve.
  const bool files_asked = ephemeris == SEFLG_SWIEPH;
  const tagSkyTheories theories =
      Sky_Theory_Served(files_asked, files_asked && std::strstr(serr, "Moshier") == nullptr);
  // -2: the body stays above or below the horizon (polar day or night).
  if (result == -2 || !std::isfinite(tret) || tret >= jd_to) return {tagHorizonCrossing{Horizon_Status::None, 0.0}, theories};
  return {tagHorizonCrossing{Horizon_Status::Found, tret}, theories};
}
