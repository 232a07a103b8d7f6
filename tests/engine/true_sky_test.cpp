// The true Sun and Moon against published instants and the library's own
// crossing routine; each answer says the theory that served, and failures
// come back with a message and no value.
#include "engine/true_sky.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/ephemeris_files.h"
#include "engine/rise_set.h"
#include "support/close_true_sky.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kJstOffsetDays = 9.0 / 24.0;

// The value of an answer that must have one (NaN, and a failure, if not).
double v(const Sky_Result<double>& r) {
  if (!r) ADD_FAILURE() << r.message();
  return r.value_or(std::nan(""));
}

// Julian day (UT) of a Gregorian date and time in Japan Standard Time.
double jst(int y, int m, int d, int hh, int mm, int ss = 0) {
  return swe_julday(y, m, d, hh + mm / 60.0 + ss / 3600.0, SE_GREG_CAL) - kJstOffsetDays;
}

TEST(TrueSky, SunLongitudeAndElongationAreReducedAngles) {
  for (double jd : {1477801.5, 2299160.5, 2451545.0, 2469807.5}) {
    const Sky_Result<double> sun = True_Sun_Longitude(jd);
    const double elongation = v(True_Moon_Elongation(jd));
    EXPECT_GE(v(sun), 0.0);
    EXPECT_LT(v(sun), 360.0);
    EXPECT_GE(elongation, 0.0);
    EXPECT_LT(elongation, 360.0);
    EXPECT_TRUE(sun.message().empty()) << sun.message();
  }
  // 2000-01-01 12:00 TT: the Sun near 280.37 degrees (apparent).
  EXPECT_NEAR(v(True_Sun_Longitude(2451545.0)), 280.37, 0.01);
}

// J2000.0 is 2000-01-01 12:00 TT, ΔT (63.8 s) before 12:00 UT; an instant
// brings its scale along, and the positions read it.
TEST(TrueSky, InstantsCarryTheirTimeScale) {
  const tagInstant tt = Tt_Instant(2451545.0);
  const Sky_Result<tagInstant> found = To_Ut(tt);
  ASSERT_TRUE(found) << found.message();
  const tagInstant ut = *found;
  EXPECT_EQ(ut.scale, TimeScale::kUT);
  EXPECT_NEAR((tt.jd - ut.jd) * 86400.0, 63.8, 0.2);
  EXPECT_NEAR((To_Tt(ut)->jd - tt.jd) * 86400.0, 0.0, 1e-4);
  EXPECT_EQ(*To_Ut(ut), ut);
  EXPECT_EQ(v(True_Sun_Longitude(tt)), v(True_Sun_Longitude(ut.jd)));
  EXPECT_EQ(v(True_Moon_Elongation(ut)), v(True_Moon_Elongation(ut.jd)));
  EXPECT_NEAR(v(True_Sun_Longitude(tt)), 280.37, 0.01);
  EXPECT_FALSE(To_Ut(Tt_Instant(std::nan(""))).ok());
}

// Published instants, to the minute in JST. 春分 2026-03-20 23:46: the
// National Astronomical Observatory of Japan, almanac summary for 2026
// (暦要項, 令和8年). New moons 1989-01-08 04:22 and 2040-01-14 12:25: the
// online moon-phase calendar of arachne.jp (月の満ち欠け, January 1989 and
// January 2040), which defines phases by the apparent elongation like the
// national almanac.
TEST(TrueSky, MatchesPublishedInstantsToTheMinute) {
  const double equinox = v(True_Sun_Longitude_Crossing(0.0, jst(2026, 3, 1, 0, 0)));
  EXPECT_NEAR(equinox, jst(2026, 3, 20, 23, 46), 60 * kSecond);
  EXPECT_NEAR(v(True_Moon_Elongation_Crossing(0.0, jst(1989, 1, 1, 0, 0))), jst(1989, 1, 8, 4, 22), 60 * kSecond);
  EXPECT_NEAR(v(True_Moon_Elongation_Crossing(0.0, jst(2040, 1, 1, 0, 0))), jst(2040, 1, 14, 12, 25), 60 * kSecond);
}

// Every solar term of a year, from our search and from swe_solcross_ut with
// the same theory: inside the files' years the files, elsewhere Moshier.
TEST(TrueSky, SolarTermsAgreeWithTheLibraryCrossingWithinOneSecond) {
  for (int year : {-600, 0, 800, 1500, 1850, 2000, 2050}) {
    const double start = swe_julday(year, 1, 1, 0.0, year < 1583 ? SE_JUL_CAL : SE_GREG_CAL);
    const int flag = (year >= 1800 && year < 2400) ? SEFLG_SWIEPH : SEFLG_MOSEPH;
    for (int k = 0; k < 24; ++k) {
      const double angle = 15.0 * k;
      char serr[AS_MAXCH] = "";
      const double expected = swe_solcross_ut(angle, start, flag, serr);
      ASSERT_GE(expected, start) << serr;
      const double found = v(True_Sun_Longitude_Crossing(angle, start));
      EXPECT_NEAR(found, expected, kSecond) << "year " << year << " angle " << angle;
    }
  }
}

TEST(TrueSky, PhaseCrossingLiesOnItsAngleAndIsTheFirstAfterTheStart) {
  const double start = 2451544.5;  // 2000-01-01 00:00 UT
  for (double target : {0.0, 90.0, 180.0, 270.0}) {
    const Sky_Result<double> found = True_Moon_Elongation_Crossing(target, start);
    ASSERT_TRUE(found) << found.message();
    const double t = *found;
    EXPECT_GE(t, start);
    EXPECT_LT(t, start + 29.6);
    // One minute either side the elongation is on either side of the target.
    const double before = v(True_Moon_Elongation(t - 60 * kSecond));
    const double after = v(True_Moon_Elongation(t + 60 * kSecond));
    const double at = v(True_Moon_Elongation(t));
    auto signed_off = [target](double a) { return std::remainder(a - target, 360.0); };
    EXPECT_LT(signed_off(before), 0.0);
    EXPECT_GT(signed_off(after), 0.0);
    EXPECT_NEAR(signed_off(at), 0.0, 1e-6);
  }
  // The new moon of 6 January 2000, 18:14 UT.
  EXPECT_NEAR(v(True_Moon_Elongation_Crossing(0.0, start)), swe_julday(2000, 1, 6, 18 + 14 / 60.0, SE_GREG_CAL),
              60 * kSecond);
}

TEST(TrueSky, StartingJustAfterACrossingFindsTheNextOne) {
  const double equinox = v(True_Sun_Longitude_Crossing(0.0, 2451544.5));
  const double next = v(True_Sun_Longitude_Crossing(0.0, equinox + kSecond));
  EXPECT_NEAR(next - equinox, 365.24, 0.02);
  const double new_moon = v(True_Moon_Elongation_Crossing(0.0, 2451544.5));
  const double next_moon = v(True_Moon_Elongation_Crossing(360.0, new_moon + kSecond));
  EXPECT_NEAR(next_moon - new_moon, 29.53, 0.3);
}

TEST(TrueSky, PassageFromAGuessFindsTheSameInstant) {
  const double equinox = v(True_Sun_Longitude_Crossing(0.0, 2451544.5));
  for (double off : {-6.0, 3.0, 6.0})
    EXPECT_NEAR(v(True_Sun_Longitude_Passage(0.0, equinox + off)), equinox, 0.001 * kSecond);
  const double full_moon = v(True_Moon_Elongation_Crossing(180.0, 2451544.5));
  for (double off : {-2.0, 1.5}) {
    EXPECT_NEAR(v(True_Moon_Elongation_Passage(180.0, full_moon + off)), full_moon, 0.001 * kSecond);
  }
  EXPECT_FALSE(True_Moon_Elongation_Passage(180.0, std::nan("")).ok());
}

TEST(TrueSky, DeltaTFollowsTheLibraryModel) {
  // ΔT was 63.8 s at the start of 2000 (observed) and about 5 hours around
  // -600 (from eclipse records).
  EXPECT_NEAR(v(Delta_T_Seconds(2451545.0)), 63.8, 0.5);
  const double ancient = v(Delta_T_Seconds(swe_julday(-600, 1, 1, 0, SE_JUL_CAL)));
  EXPECT_GT(ancient, 4.0 * 3600);
  EXPECT_LT(ancient, 6.0 * 3600);
}

TEST(TrueSky, DeltaTSigmaGrowsWithTheSquareOfTheCenturiesFrom1820) {
  EXPECT_NEAR(Delta_T_Sigma_Seconds(2026.0), 0.8 * 2.06 * 2.06, 1e-9);
  EXPECT_NEAR(Delta_T_Sigma_Seconds(-600.0), 0.8 * 24.2 * 24.2, 1e-9);
  EXPECT_NEAR(Delta_T_Sigma_Seconds(1620.0), 0.8 * 4.0, 1e-9);
  // Around 1820 the estimate vanishes; the floor holds.
  EXPECT_EQ(Delta_T_Sigma_Seconds(1820.0), kDeltaTSigmaFloorSeconds);
  EXPECT_EQ(Delta_T_Sigma_Seconds(1840.0), kDeltaTSigmaFloorSeconds);
  EXPECT_NEAR(Decimal_Year(2451545.0), 2000.0, 1e-12);
  EXPECT_TRUE(std::isnan(Delta_T_Sigma_Seconds(std::nan(""))));
}

// Outside the files (before 1800, after 2399) the built-in theory answers,
// with no error.
// The files' span as the installed files have it: from the first day the
// engine asks for them, both bodies come from them (the Sun needs its light
// time inside the files too), and the engine's every use of the sky says so;
// a day before the span the files cannot serve the Sun.
TEST(TrueSky, TheFilesServeFromTheFirstDayTheEngineAsksForThem) {
  char error[256];
  double x[6];
  for (const int body : {SE_SUN, SE_MOON})
    for (const double jd : {kEphemerisFilesFirstJd, kEphemerisFilesLastJd}) {
      const int flags = swe_calc_ut(jd, body, SEFLG_SWIEPH, x, error);
      EXPECT_TRUE(flags >= 0 && (flags & SEFLG_SWIEPH)) << "body " << body << " at " << jd << ": " << error;
    }
  const int before = swe_calc_ut(kEphemerisFilesFirstJd - 1.0, SE_SUN, SEFLG_SWIEPH, x, error);
  EXPECT_FALSE(before >= 0 && (before & SEFLG_SWIEPH)) << "the files reach before their first day";

  const Sky_Result<double> sun = True_Sun_Longitude(kEphemerisFilesFirstJd);
  EXPECT_TRUE(sun.ok()) << sun.message();
  const Sky_Result<tagHorizonDay> day = Horizon_Crossings(Horizon_Body::Sun, kEphemerisFilesFirstJd,
                                                          kEphemerisFilesFirstJd + 1.0, 34.8, 135.0);
  EXPECT_TRUE(day.ok()) << day.message();
  const tagSkyTheories used = sun.theories() | day.theories();
  EXPECT_TRUE(used.files);
  EXPECT_FALSE(used.moshier) << "the Sun or the rise and set of the files' first day came from the Moshier theory";
}

TEST(TrueSky, YearsOutsideTheFilesFallBackWithoutError) {
  for (double jd : {1477801.5 /* -666 */, 2378400.5 /* 1799 */, 2634000.5 /* 2499 */}) {
    const Sky_Result<double> t = True_Sun_Longitude_Crossing(90.0, jd);
    EXPECT_TRUE(t.ok());
    EXPECT_TRUE(t.message().empty()) << t.message();
  }
}

// Each answer names the theory that gave it: the files inside their years,
// Moshier outside them; a call that fails has a message and no value.
TEST(TrueSky, EachAnswerCarriesItsTheoryOrItsFailure) {
  struct Case {
    const char* what;
    Sky_Result<double> (*call)();
    bool ok;
    tagSkyTheories theories;
  };
  constexpr tagSkyTheories kFiles{true, false, false};
  constexpr tagSkyTheories kMoshier{false, true, false};
  const Case cases[] = {
      {"longitude in 2000", [] { return True_Sun_Longitude(2451545.0); }, true, kFiles},
      {"elongation in 2000", [] { return True_Moon_Elongation(2451545.0); }, true, kFiles},
      {"solstice of 2026", [] { return True_Sun_Longitude_Crossing(90.0, 2461041.5); }, true, kFiles},
      {"longitude in -500", [] { return True_Sun_Longitude(1538585.0); }, true, kMoshier},
      {"new moon in -500", [] { return True_Moon_Elongation_Crossing(0.0, 1538585.0); }, true, kMoshier},
      {"new moon in 2500", [] { return True_Moon_Elongation_Crossing(0.0, 2634166.5); }, true, kMoshier},
      {"longitude before every theory", [] { return True_Sun_Longitude(0.0); }, false, {}},
      {"elongation far in the future", [] { return True_Moon_Elongation(1e8); }, false, {}},
      {"longitude of NaN", [] { return True_Sun_Longitude(std::nan("")); }, false, {}},
      {"crossing from infinity", [] { return True_Sun_Longitude_Crossing(0.0, INFINITY); }, false, {}},
      {"crossing to NaN", [] { return True_Moon_Elongation_Crossing(std::nan(""), 2451545.0); }, false, {}},
      {"crossing before every theory", [] { return True_Moon_Elongation_Crossing(90.0, 10.0); }, false, {}},
      {"delta T of NaN", [] { return Delta_T_Seconds(std::nan("")); }, false, {}},
      {"equation of time of NaN", [] { return Equation_Of_Time_Days(std::nan("")); }, false, {}},
  };
  for (const Case& c : cases) {
    const Sky_Result<double> r = c.call();
    EXPECT_EQ(r.status(), c.ok ? Sky_Status::Ok : Sky_Status::Failed) << c.what << ": " << r.message();
    EXPECT_EQ(r.message().empty(), c.ok) << c.what;
    EXPECT_EQ(r.theories(), c.theories) << c.what;
    if (!c.ok) {
      EXPECT_TRUE(std::isnan(r.value_or(std::nan("")))) << c.what << " has a value";
    }
  }
  // The library's own words come through.
  const Sky_Result<double> refused = True_Sun_Longitude(0.0);
  EXPECT_NE(refused.message().find("outside"), std::string::npos) << refused.message();
}

// A failure passed on keeps its message and the theories asked before it.
TEST(TrueSky, AFailurePassedOnKeepsItsMessageAndTheories) {
  const Sky_Result<double> found = Sky_Failure{"no sky", {true, false, false}};
  const Sky_Result<tagInstant> passed = found.failure();
  EXPECT_FALSE(passed);
  EXPECT_EQ(passed.message(), "no sky");
  EXPECT_TRUE(passed.theories().files);
  Sky_Result<int> sum{1, {true, false, false}};
  sum.add_theories({false, true, true});
  EXPECT_EQ(sum.theories(), (tagSkyTheories{true, true, true}));
}

// The library opens again after a close.
TEST(TrueSky, WorksAgainAfterClose) {
  const double before = v(True_Sun_Longitude(2451545.0));
  True_Sky_Close();
  EXPECT_DOUBLE_EQ(v(True_Sun_Longitude(2451545.0)), before);
}

}  // namespace
