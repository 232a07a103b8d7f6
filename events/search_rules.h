// The trisection shared by the phase and the term search, and what lets the
// year scan skip most of its work without changing a single bit of its
// results. Private to events/.
//
// The trisection's result depends on the angles only through its decisions:
// the target, the window, the bracket, convergence and which end moves. The
// event time itself is pure arithmetic on the interval ends. So an angle
// known only to within a proven error is as good as the exact one whenever it
// cannot flip a decision; when it could, the search evaluates the exact angle
// and decides on that, as the plain search does.
#pragma once

#include <cmath>

#include "events/day_search.h"

namespace search_detail {

inline constexpr int kMaxPasses = 31;
inline constexpr double kConvergence = 0.01;  // degrees

// Lunar phases: the elongation, a multiple of 90 within 30 degrees of the
// day's end.
struct PhaseRule {
  static constexpr int kStep = 90;
  static constexpr double kWindow = 30.0;
  static constexpr bool kWindowOnEnd = true;
  static double angle(double t) { return phase_angle_only(t); }
  // The positions an evaluation at `t` by the plain scan computes.
  static tagScanSky sky(double t) { return phase_sky_at(t); }

  // Largest change of the elongation in one day, degrees. The Moon's
  // longitude runs at most 15.37 degrees a day in this theory: the mean
  // anomaly at 13.065 + 0.53 (the five periodic terms at full speed), times
  // (1 + e)^2 / (1 - e^2)^1.5 = 1.118 at perigee, plus the perigee's 0.111
  // and the node's 0.053, times 1 / cos i = 1.004 for the reduction to the
  // ecliptic, less the node's 0.053 again. The Sun's apparent longitude runs
  // at least 0.949 (0.9856 less an equation of centre of up to 2.06 degrees
  // at the Sun's 0.0172 radians a day). So at most 14.42 (measured 14.35
  // over the accepted years); 16 leaves 10 %.
  static constexpr double kMaxDailyChange = 16.0;
  // Bound of the third derivative, degrees per day cubed. The equation of
  // centre (6.3 degrees at 0.237 radians a day) gives 0.084, the evection-like
  // term carried by Kepler's equation about 0.05, the rest of the series and
  // the chain of Kepler's equation and the reduction to the ecliptic together
  // under 0.08; about 0.21 in all, measured 0.195. Taken five times over.
  static constexpr double kMaxThirdDerivative = 1.0;
  // How far a computed elongation may lie from the smooth function it
  // approximates: Kepler's equation stops at a residual of 1e-8 radians,
  // 6.5e-7 degrees of longitude, and rounding of arguments up to 2.2e7
  // degrees adds some 1e-8. Taken eight times over.
  static constexpr double kNoise = 5e-6;
};

// Solar terms: the apparent longitude, a multiple of 15 within 10 degrees of
// the day's start.
struct TermRule {
  static constexpr int kStep = 15;
  static constexpr double kWindow = 10.0;
  static constexpr bool kWindowOnEnd = false;
  static double angle(double t) { return term_angle_only(t); }
  static tagScanSky sky(double t) { return term_sky_at(t); }

  // 0.9856 a day plus an equation of centre of up to 2.06 degrees (its
  // coefficient grows into the past) at 0.0172 radians a day: at most 1.022.
  static constexpr double kMaxDailyChange = 1.1;
  // The equation of centre gives 2.06 x 0.0172^3 = 1.05e-5 and its second
  // harmonic 8e-7; nutation and aberration add under 1e-7. Measured 1.1e-5.
  static constexpr double kMaxThirdDerivative = 1e-4;
  // Arguments up to 1e6 degrees round to some 1e-9 degrees.
  static constexpr double kNoise = 1e-7;
};

// An angle at time t: exact when `error` is 0, else within `error` of the
// exact angle.
struct Sample {
  double t;
  double angle;
  double error;
};

// Covers the rounding of the comparisons made on a value that is not exact.
inline constexpr double kSlack = 1e-9;
inline double pad(const Sample& s) { return s.error > 0 ? s.error + kSlack : 0.0; }

// trunc(a1) / step in integer arithmetic: both truncate toward zero.
template <class Rule>
double target_of(double a1) {
  return static_cast<double>(Rule::kStep * (static_cast<int>(a1) / Rule::kStep));
}

enum class Verdict { kNoEvent, kFound, kMoveEnd, kMoveStart, kUnsure };

// One pass's decisions on the interval's ends. With exact ends (pads 0) every
// comparison is the plain search's own; otherwise a decision is taken only if
// every angle within the errors gives it, and kUnsure is returned if not.
template <class Rule>
Verdict judge(const Sample& s0, const Sample& s1, double* target) {
  const double p0 = pad(s0);
  const double p1 = pad(s1);
  *target = target_of<Rule>(s1.angle - p1);
  if (target_of<Rule>(s1.angle + p1) != *target) return Verdict::kUnsure;

  const Sample& w = Rule::kWindowOnEnd ? s1 : s0;
  const double off = std::fabs(*target - w.angle);
  if (off - pad(w) > Rule::kWindow) return Verdict::kNoEvent;
  if (off + pad(w) > Rule::kWindow) return Verdict::kUnsure;

  // Bracket: a0 < target < a1.
  if (s0.angle - p0 >= *target || *target >= s1.angle + p1) return Verdict::kNoEvent;
  if (s0.angle + p0 >= *target || *target >= s1.angle - p1) return Verdict::kUnsure;

  const double gap = std::fabs(s0.angle - s1.angle);
  if (gap + p0 + p1 < kConvergence) return Verdict::kFound;
  if (gap - p0 - p1 < kConvergence) return Verdict::kUnsure;

  // Ties move the start.
  const double d0 = std::fabs(s0.angle - *target);
  const double d1 = std::fabs(s1.angle - *target);
  if (d0 + p0 < d1 - p1) return Verdict::kMoveEnd;
  if (d0 - p0 >= d1 + p1) return Verdict::kMoveStart;
  return Verdict::kUnsure;
}

// The parabola through exact angles at both ends and the middle of an
// interval. Inside that interval it lies within
//   max|f'''| / 6 x |(t - x0)(t - xm)(t - x2)|
// of the smooth angle, and the samples' own noise, carried with a weight of
// at most 1.25, adds to the noise of the exact angle at t.
template <class Rule>
class LocalParabola {
 public:
  // False when the middle does not lie between the ends: then the caller
  // keeps to exact angles.
  bool fit(const Sample& lo, const Sample& hi) {
    x0_ = lo.t;
    x2_ = hi.t;
    xm_ = (lo.t + hi.t) / 2.0;
    const double am = Rule::angle(xm_);
    if (!(lo.angle < am && am < hi.angle)) return false;
    a0_ = lo.angle;
    c1_ = (am - lo.angle) / (xm_ - x0_);
    c2_ = ((hi.angle - am) / (x2_ - xm_) - c1_) / (x2_ - x0_);
    return true;
  }

  Sample at(double t) const {
    const double value = a0_ + (t - x0_) * (c1_ + (t - xm_) * c2_);
    const double node_product = std::fabs((t - x0_) * (t - xm_) * (t - x2_));
    return {t, value, Rule::kMaxThirdDerivative / 6.0 * node_product + 2.25 * Rule::kNoise};
  }

 private:
  double x0_ = 0, xm_ = 0, x2_ = 0;
  double a0_ = 0, c1_ = 0, c2_ = 0;
};

template <class Rule>
void make_exact(Sample& s) {
  if (s.error > 0) s = {s.t, Rule::angle(s.t), 0.0};
}

// A parabola is fitted anew once its error across the interval exceeds this
// share of the interval's change of angle: the rarer an unsure decision, the
// fewer exact angles the search needs.
inline constexpr double kRefitShare = 0.02;

// Searches t0..t1 given the exact angles a0, a1 at its ends, with the
// decisions, passes and result of the plain trisection that evaluates both
// ends afresh on every pass. `last_end` receives the interval's end at the
// last pass, the time that search evaluated last.
template <class Rule>
DaySearch search(double t0, double t1, double a0, double a1, double* last_end) {
  Sample lo{t0, a0, 0.0};
  Sample hi{t1, a1, 0.0};
  LocalParabola<Rule> parabola;
  bool fitted = false;
  bool exact_only = false;
  double target = 0.0;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    Verdict verdict = judge<Rule>(lo, hi, &target);
    if (verdict == Verdict::kUnsure) {
      make_exact<Rule>(lo);
      make_exact<Rule>(hi);
      verdict = judge<Rule>(lo, hi, &target);
    }
    *last_end = hi.t;
    if (verdict == Verdict::kNoEvent) return {0.0, target, pass};
    if (verdict == Verdict::kFound) return {lo.t, target, pass};

    if (!exact_only && (!fitted || lo.error + hi.error > kRefitShare * std::fabs(hi.angle - lo.angle))) {
      make_exact<Rule>(lo);
      make_exact<Rule>(hi);
      fitted = parabola.fit(lo, hi);
      exact_only = !fitted;
    }
    const auto sample = [&](double t) { return exact_only ? Sample{t, Rule::angle(t), 0.0} : parabola.at(t); };
    if (verdict == Verdict::kMoveEnd) {
      hi = sample((lo.t + 2.0 * hi.t) / 3.0);
    } else {
      lo = sample((2.0 * lo.t + hi.t) / 3.0);
    }
  }
  *last_end = hi.t;
  return {0.0, target, kMaxPasses};
}

// How many whole days from a day start with angle `a` surely hold no event:
// the angle only rises, by at most kMaxDailyChange a day, so until it reaches
// the next multiple of the step above `a` no day brackets one (values that
// wrap round fall below their day's start and bracket nothing either). The
// margin covers the noise of the angles at both ends.
template <class Rule>
int quiet_days(double a) {
  constexpr double kMargin = 0.01;
  const double next = Rule::kStep * (std::floor(a / Rule::kStep) + 1.0);
  const double room = next - a - kMargin;
  if (!(room > 0)) return 0;
  return static_cast<int>(room / Rule::kMaxDailyChange);
}

}  // namespace search_detail
