// The shortcuts of the day search against the plain trisection: angles from
// the longitudes alone, decisions taken on angles known within an error, and
// the bounds that make skipping and those decisions safe.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/moon.h"
#include "engine/position.h"
#include "events/day_search.h"
#include "events/plain_scan.h"
#include "events/search_rules.h"
#include "events/year_scan.h"

namespace {

using search_detail::PhaseRule;
using search_detail::Sample;
using search_detail::TermRule;
using search_detail::Verdict;

TEST(SearchDecisions, AnglesFromTheLongitudesAloneAreBitIdentical) {
  tagPosition moon{};
  for (double t = 1477801.0; t < 2470000.0; t += 97.37) {
    EXPECT_EQ(phase_angle_only(t), phase_angle_at(t)) << t;
    EXPECT_EQ(term_angle_only(t), term_angle_at(t)) << t;
    Moon_Position(t, &moon, 0, 34.8, 135.0, kAlmanacObserver);
    EXPECT_EQ(moon_longitude(t), moon.lam) << t;
  }
}

// Exact ends (error 0) take the plain search's decisions, ties included.
TEST(SearchDecisions, ExactEndsDecideAsThePlainSearch) {
  struct Case {
    double a0, a1;
    Verdict verdict;
  };
  const Case cases[] = {
      {-5.0, 7.0, Verdict::kMoveEnd},       // nearer the start: the end moves
      {-8.0, 4.0, Verdict::kMoveStart},     // nearer the end: the start moves
      {-3.0, 3.0, Verdict::kMoveStart},     // a tie moves the start
      {-0.004, 0.004, Verdict::kFound},     // under 0.01 degree apart
      {0.5, 12.0, Verdict::kNoEvent},       // already past the target
      {-12.0, -1.0, Verdict::kNoEvent},     // not yet at the target
      {80.0, 95.0, Verdict::kMoveStart},    // rises through 90
      {100.0, 140.0, Verdict::kNoEvent},    // 90 lies 50 degrees behind the end
  };
  for (const Case& c : cases) {
    double target = -1;
    EXPECT_EQ(search_detail::judge<PhaseRule>({0, c.a0, 0}, {1, c.a1, 0}, &target), c.verdict) << c.a0 << " " << c.a1;
  }
}

// An angle within its error of a threshold leaves the decision open; clear of
// it, the decision is the one every angle within the error would give.
TEST(SearchDecisions, UncertainEndsDecideOnlyWhenEveryValueAgrees) {
  double target = 0;
  // Bracket: the start may lie on either side of the target.
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, -0.001, 0.002}, {1, 5.0, 0}, &target), Verdict::kUnsure);
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, -0.003, 0.002}, {1, 5.0, 0}, &target), Verdict::kMoveEnd);
  // Convergence: the gap may be on either side of 0.01.
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, -0.005, 0.001}, {1, 0.0049, 0}, &target), Verdict::kUnsure);
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, -0.004, 0.0005}, {1, 0.004, 0}, &target), Verdict::kFound);
  // Which end moves: distances 2 and 2.5 within errors of 0.3 each.
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, -2.0, 0.3}, {1, 2.5, 0.3}, &target), Verdict::kUnsure);
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, -2.0, 0.2}, {1, 2.5, 0.2}, &target), Verdict::kMoveEnd);
  // The target itself: the end may lie just below or above 90.
  EXPECT_EQ(search_detail::judge<PhaseRule>({0, 80.0, 0}, {1, 90.0, 0.001}, &target), Verdict::kUnsure);
  // The window of the terms is measured from the start.
  EXPECT_EQ(search_detail::judge<TermRule>({0, 4.99, 0.02}, {1, 15.5, 0}, &target), Verdict::kUnsure);
  EXPECT_EQ(search_detail::judge<TermRule>({0, 4.5, 0.02}, {1, 15.5, 0}, &target), Verdict::kNoEvent);
}

// Rules whose angles are trusted far less: most decisions fall back on exact
// angles, which must still give the plain search's result on every day.
struct DoubtfulPhases : PhaseRule {
  static constexpr double kNoise = 0.02;
};
struct DoubtfulTerms : TermRule {
  static constexpr double kNoise = 0.002;
  static constexpr double kMaxThirdDerivative = 0.05;
};

template <class Rule>
void expect_plain_results(const PlainRule& plain, double year) {
  const double first = first_midnight_of_year(year);
  for (int f = 0; f <= 430; ++f) {
    const double t0 = first + f;
    double last = 0;
    const DaySearch found = search_detail::search<Rule>(t0, t0 + 1, Rule::angle(t0), Rule::angle(t0 + 1), &last);
    double target = 0;
    const double jd = plain_search(plain, t0, t0 + 1, &target);
    ASSERT_EQ(found.jd, jd) << year << " day " << f;
    ASSERT_EQ(found.angle, target) << year << " day " << f;
  }
}

TEST(SearchDecisions, DoubtfulAnglesStillGiveThePlainResults) {
  for (double year : {-400.0, 2024.0}) {
    expect_plain_results<DoubtfulPhases>(kPlainPhases, year);
    expect_plain_results<DoubtfulTerms>(kPlainTerms, year);
  }
}

// The search ends where the plain search evaluated last: the end of the
// interval at its last pass.
TEST(SearchDecisions, ReportsTheLastEndThePlainSearchEvaluated) {
  const double t0 = first_midnight_of_year(2000) + 6;  // the new moon of 2000-01-07
  double last = 0;
  const DaySearch found =
      search_detail::search<PhaseRule>(t0, t0 + 1, PhaseRule::angle(t0), PhaseRule::angle(t0 + 1), &last);
  ASSERT_GT(found.jd, 0.0);
  EXPECT_GT(last, found.jd);
  EXPECT_LT(last - found.jd, 1.5 / 1440);
  EXPECT_LT(phase_angle_only(found.jd), 0.0);
  EXPECT_GT(phase_angle_only(last), 0.0);
}

// A day start from which the next multiple of the step lies further than a
// day's largest change holds no event; right below a multiple, every day
// must be searched.
TEST(SearchDecisions, QuietDaysCountWholeDaysOfLargestChange) {
  EXPECT_EQ(search_detail::quiet_days<PhaseRule>(0.0), 5);    // 90 / 16
  EXPECT_EQ(search_detail::quiet_days<PhaseRule>(-19.0), 1);  // 19 / 16, to 0
  EXPECT_EQ(search_detail::quiet_days<PhaseRule>(75.0), 0);
  EXPECT_EQ(search_detail::quiet_days<PhaseRule>(338.0), 1);  // up to 360, past the wrap
  EXPECT_EQ(search_detail::quiet_days<TermRule>(0.0), 13);    // 15 / 1.1
  EXPECT_EQ(search_detail::quiet_days<TermRule>(-9.0), 8);
  EXPECT_EQ(search_detail::quiet_days<TermRule>(344.0), 0);
}

}  // namespace
