// An instant with its time scale: a Julian day means nothing until it says
// whether it counts Universal Time (the Earth's rotation, the clock of civil
// dates) or Terrestrial Time (uniform, the clock of the ephemerides). They
// differ by ΔT, about a minute today and hours in antiquity.
#pragma once

enum class TimeScale { kUT, kTT };

struct tagInstant {
  double jd;  // Julian day on `scale`
  TimeScale scale;

  constexpr bool operator==(const tagInstant&) const = default;
};

constexpr tagInstant Ut_Instant(double jd) { return {jd, TimeScale::kUT}; }
constexpr tagInstant Tt_Instant(double jd) { return {jd, TimeScale::kTT}; }

// The same instant on the other scale, given ΔT = TT - UT in seconds at it.
constexpr tagInstant On_Scale(const tagInstant& t, TimeScale scale, double delta_t_seconds) {
  if (t.scale == scale) return t;
  const double days = delta_t_seconds / 86400.0;
  return {scale == TimeScale::kTT ? t.jd + days : t.jd - days, scale};
}

static_assert(On_Scale(Ut_Instant(2451545.0), TimeScale::kTT, 8640.0) == Tt_Instant(2451545.1));
