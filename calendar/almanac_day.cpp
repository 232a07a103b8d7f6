#include "calendar/almanac_day.h"

#include <cmath>
#include <limits>

#include "calendar/civil_day.h"
#include "engine/rise_set.h"
#include "engine/true_sky.h"

namespace {

std::string last_error;

// Longer than any synodic month (at most about 29.83 days), so the first new
// moon after this far back is never after the instant itself.
constexpr double kLookBackDays = 30.0;

}  // namespace

double Moon_Age(double jd_ut) {
  double new_moon = True_Moon_Elongation_Crossing(0.0, jd_ut - kLookBackDays);
  while (std::isfinite(new_moon)) {
    const double next = True_Moon_Elongation_Crossing(0.0, new_moon + 1.0);
    if (!std::isfinite(next)) break;
    if (next > jd_ut) return jd_ut - new_moon;
    new_moon = next;
  }
  last_error = True_Sky_Error();
  return std::numeric_limits<double>::quiet_NaN();
}

std::optional<tagAlmanacDay> Almanac_Day(std::int32_t day, double latitude, double longitude) {
  tagAlmanacDay result{};
  result.moon_age = Moon_Age(Jst_Midnight(day) + 0.5);
  if (!std::isfinite(result.moon_age)) return std::nullopt;

  const double from = Jst_Midnight(day);
  const double to = from + 1.0;
  struct Slot {
    Horizon_Body body;
    std::optional<double>* rise;
    std::optional<double>* set;
  };
  const Slot slots[] = {{Horizon_Body::Sun, &result.sunrise, &result.sunset},
                        {Horizon_Body::Moon, &result.moonrise, &result.moonset}};
  for (const Slot& slot : slots) {
    // Both of a body's crossings from one sampling of its altitude.
    const tagHorizonDay day = Horizon_Crossings(slot.body, from, to, latitude, longitude);
    for (const auto& [crossing, out] : {std::pair{day.rise, slot.rise}, std::pair{day.set, slot.set}}) {
      if (crossing.status == Horizon_Status::Failed) {
        last_error = Rise_Set_Error();
        return std::nullopt;
      }
      if (crossing.status == Horizon_Status::Found) *out = crossing.jd_ut;
    }
  }
  last_error.clear();
  return result;
}

const std::string& Almanac_Day_Error() { return last_error; }
