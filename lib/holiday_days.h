// The national holiday of a day, from a set of holidays kept per year.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/sky_theory.h"
#include "sorafumi/result.h"

namespace sorafumi::detail {

// The holiday's name (UTF-8), or none. A year's holidays are computed once
// (the equinoxes come from the true Sun) and kept, read without a lock; the
// reference stays good for the life of the process. The theories that gave
// the year's equinoxes are added to `theories` (none outside the law's years).
Result<const std::string*> holiday_of_day(std::int32_t day_number, int civil_year, tagSkyTheories& theories);

}  // namespace sorafumi::detail
