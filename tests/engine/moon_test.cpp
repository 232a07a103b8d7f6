#include "engine/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/sun.h"

namespace {

constexpr double kSixDecimals = 5e-7;
constexpr double kExample = 2453075.5;  // 2004-03-11 00:00 UT

constexpr tagObserver kHome{34.8, 135.0};

class MoonPosition : public testing::Test {};

TEST_F(MoonPosition, GeocentricWorkedExample) {
  tagPosition moon{}, sun{};
  Moon_Position(kExample, &moon, 0, 34.8, 135.0, kHome, &sun);
  EXPECT_NEAR(moon.node, 43.999102, kSixDecimals);
  EXPECT_NEAR(moon.ecc_anom, 5.771308, kSixDecimals);
  EXPECT_EQ(moon.ecc, 0.05490897);
  EXPECT_NEAR(moon.lam, 222.951238, kSixDecimals);
  EXPECT_NEAR(moon.bet, -0.041475, kSixDecimals);
  EXPECT_NEAR(moon.dist, 57.383095, kSixDecimals);
  EXPECT_NEAR(moon.semi, 0.272086, kSixDecimals);
  EXPECT_NEAR(moon.ra, 220.487958, kSixDecimals);
  EXPECT_NEAR(moon.dec, -15.765089, kSixDecimals);
  EXPECT_NEAR(sun.lam, 350.763860, kSixDecimals);
  EXPECT_NEAR(moon.mag, 19.045815, kSixDecimals);
}

TEST_F(MoonPosition, TopocentricWorkedExample) {
  tagPosition moon{};
  Moon_Position(kExample, &moon, 1, 34.8, 135, kHome);
  EXPECT_NEAR(moon.lam, 222.342195, kSixDecimals);
  EXPECT_NEAR(moon.bet, -0.842682, kSixDecimals);
  EXPECT_NEAR(moon.semi, 0.274835, kSixDecimals);
  EXPECT_NEAR(moon.ra, 219.630475, kSixDecimals);
  EXPECT_NEAR(moon.dec, -16.342845, kSixDecimals);
  EXPECT_NEAR(moon.mag, 18.995856, kSixDecimals);
  EXPECT_NEAR(moon.phase, 2.241295, kSixDecimals);
  EXPECT_NEAR(moon.az, 73.391182, kSixDecimals);
  EXPECT_NEAR(moon.el, -4.772618, kSixDecimals);
  // The distance stays geocentric.
  EXPECT_NEAR(moon.dist, 57.383095, kSixDecimals);
}

TEST_F(MoonPosition, GeocentricModeLeavesTheTopocentricFields) {
  tagPosition moon{};
  Moon_Position(kExample, &moon, 1, 34.8, 135, kHome);
  const double az = moon.az, el = moon.el, phase = moon.phase;
  Moon_Position(kExample + 3.3, &moon, 0, 34.8, 135, kHome);
  EXPECT_EQ(moon.az, az);
  EXPECT_EQ(moon.el, el);
  EXPECT_EQ(moon.phase, phase);
}

TEST_F(MoonPosition, HorizontalCoordinatesUseTheObserver) {
  tagPosition moon{}, moved{};
  Moon_Position(kExample, &moon, 1, 34.8, 135, kHome);
  Moon_Position(kExample, &moved, 1, 34.8, 135, tagObserver{0.0, 0.0});
  EXPECT_EQ(moved.lam, moon.lam);  // the parallax uses lat and lon
  EXPECT_NE(moved.az, moon.az);
}

TEST_F(MoonPosition, GivesTheSunOfTheSameInstant) {
  tagPosition other{}, left{};
  Moon_Position(kExample + 10.25, &other, 0, 34.8, 135, kHome, &left);
  const tagPosition sun = Sun_Position(kExample + 10.25, kHome);
  EXPECT_EQ(left.lam, sun.lam);
  EXPECT_EQ(left.dist, sun.dist);
  EXPECT_EQ(left.az, sun.az);
}

TEST_F(MoonPosition, GeocentricLongitudeIsReduced) {
  for (double jd = 1477801.0; jd < 2470000.0; jd += 37.77) {
    tagPosition moon{};
    Moon_Position(jd, &moon, 0, 34.8, 135, kHome);
    ASSERT_GE(moon.lam, 0.0) << jd;
    ASSERT_LT(moon.lam, 360.0) << jd;
    ASSERT_GE(moon.ra, 0.0) << jd;
    ASSERT_LT(moon.ra, 360.0) << jd;
  }
}

// Just before a new moon that falls right after the March equinox, the Sun's
// longitude is above 360 and the age is a little below 0, not near 29.53.
TEST_F(MoonPosition, AgeIsCorrectedOnceEachWay) {
  // New moon of 2004-03-21 (the equinox was 03-20): scan the hours before it.
  bool saw_negative = false;
  for (double jd = 2453085.0; jd < 2453086.5; jd += 1.0 / 96) {
    tagPosition moon{}, sun{};
    Moon_Position(jd, &moon, 0, 34.8, 135, kHome, &sun);
    if (sun.lam > 360.0 && moon.lam > sun.lam - 360.0 && moon.lam < 1.0) continue;
    if (moon.mag < 0) {
      saw_negative = true;
      EXPECT_GT(moon.mag, -0.5);
      EXPECT_EQ(moon.mag, (moon.lam - sun.lam + 360.0) / 360.0 * 29.53);
    }
  }
  EXPECT_TRUE(saw_negative);
}

// Kepler's equation never converges on a NaN or an infinite day; the position
// must still come back, as NaN, instead of iterating for ever.
TEST_F(MoonPosition, ANonFiniteDayReturnsNotANumber) {
  for (const double jd : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    tagPosition moon{};
    Moon_Position(jd, &moon, 0, 34.8, 135, kHome);
    EXPECT_TRUE(std::isnan(moon.lam)) << jd;
    EXPECT_TRUE(std::isnan(moon.ecc_anom)) << jd;
    EXPECT_TRUE(std::isnan(moon_longitude(jd))) << jd;
  }
}

}  // namespace
