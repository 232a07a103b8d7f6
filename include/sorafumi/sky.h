// libsorafumi: the day at a place: the Moon's age and the rising and setting
// of the Sun and the Moon (upper limb, sea level, standard refraction).
#pragma once

#include <optional>

#include "sorafumi/dates.h"
#include "sorafumi/options.h"
#include "sorafumi/result.h"
#include "sorafumi/year.h"

#include "sorafumi/export.h"

namespace sorafumi {

// The almanac's own observer: 34.8°N on the meridian of Japan Standard Time.
SORAFUMI_API Place almanac_place();

struct RiseSet {
  double moon_age = 0;  // days from the last true new moon to 12:00 JST
  // Within the JST day; absent when it does not happen that day.
  std::optional<Instant> sunrise, sunset, moonrise, moonset;
};

SORAFUMI_API Result<RiseSet> rise_set(const Date& date, const Place& place = almanac_place());
// The same at options.place.
SORAFUMI_API Result<RiseSet> rise_set(const Date& date, const Options& options);

}  // namespace sorafumi
