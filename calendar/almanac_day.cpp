#include "calendar/almanac_day.h"

#include <cmath>

#include "calendar/civil_day.h"
#include "engine/rise_set.h"
#include "engine/true_sky.h"

namespace {

// Longer than any synodic month (at most about 29.83 days), so the first new
// moon after this far back is never after the instant itself.
constexpr double kLookBackDays = 30.0;

}  // namespace

Sky_Result<double> Moon_Age(double jd_ut) {
  Sky_Result<double> new_moon = True_Moon_Elongation_Crossing(0.0, jd_ut - kLookBackDays);
  tagSkyTheories theories = new_moon.theories();
  while (new_moon) {
    const Sky_Result<double> next = True_Moon_Elongation_Crossing(0.0, *new_moon + 1.0);
    theories |= next.theories();
    if (!next) return Sky_Failure{next.message(), theories};
    if (*next > jd_ut) return {jd_ut - *new_moon, theories};
    new_moon = next;
  }
  return new_moon.failure();
}

Sky_Result<tagAlmanacDay> Almanac_Day(std::int32_t day, double latitude, double longitude) {
  tagAlmanacDay result{};
  const Sky_Result<double> age = Moon_Age(Jst_Midnight(day) + 0.5);
  if (!age) return age.failure();
  result.moon_age = *age;
  tagSkyTheories theories = age.theories();

  const double from = Jst_Midnight(day);
  const double to = from + 1.0;
  // The national almanac and 理科年表 time the Sun by its upper limb and the
  // Moon by its centre.
  struct Slot {
    Horizon_Body body;
    Disc_Point point;
    std::optional<double>* rise;
    std::optional<double>* set;
  };
  const Slot slots[] = {{Horizon_Body::Sun, Disc_Point::Upper_Limb, &result.sunrise, &result.sunset},
                        {Horizon_Body::Moon, Disc_Point::Centre, &result.moonrise, &result.moonset}};
  for (const Slot& slot : slots) {
    // Both of a body's crossings from one sampling of its altitude.
    const Sky_Result<tagHorizonDay> day = Horizon_Crossings(slot.body, from, to, latitude, longitude, slot.point);
    theories |= day.theories();
    if (!day) return Sky_Failure{day.message(), theories};
    for (const auto& [crossing, out] : {std::pair{day->rise, slot.rise}, std::pair{day->set, slot.set}})
      if (crossing.status == Horizon_Status::Found) *out = crossing.jd_ut;
  }
  return {result, theories};
}

Sky_Result<tagAlmanacDay> Almanac_Day(DayNumber day, double latitude, double longitude) {
  return Almanac_Day(day.value, latitude, longitude);
}
