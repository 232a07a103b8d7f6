#include "engine/rise_set.h"

#include <swephexp.h>

#include <cmath>
#include <cstring>

#include "engine/sky_theory.h"

#include "engine/swiss_thread.h"

namespace {

// The ephemeris files cover 1800 to 2399; elsewhere the built-in theory,
// chosen outright so that the library does not look for files first.
constexpr double kFilesFirstJd = 2378497.5 + 1.0;
constexpr double kFilesLastJd = 2597641.5 - 1.0;

// Standard refraction at the horizon, 35'08", the national almanac's value:
// the horizon is lowered by it and the library adds no refraction of its own.
constexpr double kHorizonRefractionDeg = (35.0 + 8.0 / 60.0) / 60.0;

thread_local std::string last_error;  // per thread, like the library's state

tagHorizonCrossing failed(const std::string& message) {
  last_error = message;
  return {Horizon_Status::Failed, 0.0};
}

}  // namespace

tagHorizonCrossing Horizon_Crossing(Horizon_Body body, Horizon_Event event, double jd_from,
                                    double jd_to, double latitude, double longitude,
                                    Disc_Point point) {
  if (!std::isfinite(jd_from) || !std::isfinite(jd_to)) return failed("not a finite Julian day");
  if (!(latitude >= -90.0 && latitude <= 90.0) || !(longitude >= -180.0 && longitude <= 180.0))
    return failed("not a place on the Earth");
  Swiss_Open_This_Thread();
  const int ephemeris = (jd_from >= kFilesFirstJd && jd_from <= kFilesLastJd) ? SEFLG_SWIEPH : SEFLG_MOSEPH;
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
  Note_Sky_Theory(files_asked, files_asked && std::strstr(serr, "Moshier") == nullptr);
  last_error.clear();
  // -2: the body stays above or below the horizon (polar day or night).
  if (result == -2 || !std::isfinite(tret) || tret >= jd_to) return {Horizon_Status::None, 0.0};
  return {Horizon_Status::Found, tret};
}

const std::string& Rise_Set_Error() { return last_error; }
