// Why the almanac has no day for a civil date, or nothing when it has one.
#pragma once

#include <optional>

#include "sorafumi/dates.h"
#include "sorafumi/result.h"

namespace sorafumi::detail {

std::optional<Error> civil_refusal(const Date& date);

}  // namespace sorafumi::detail
