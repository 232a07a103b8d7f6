// The command line's one-line messages for a date the almanac refuses, so
// that a program hears what a person at the terminal reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_conversion.h"
#include "sorafumi/dates.h"
#include "sorafumi/result.h"

namespace sorafumi::detail {

// "year 2100 is out of range: the accepted years are -666 to 2050", for the
// first of year, month and day outside its accepted range.
std::optional<std::string> component_range_message(const Date& date);

// "2023-02-29 does not exist: 2023-02 has days 1 to 28 (Gregorian calendar)",
// or the 1582 reform's ten dropped days; for a date within the ranges.
std::string missing_day_message(const Date& date);

// Text that is neither Y-M-D nor a date of the Japanese calendar.
std::string malformed_date_message(std::string_view text);

// A date of the Japanese calendar refused for `reason`.
std::string written_date_message(std::string_view text, const std::string& reason);

// The error code of a refusal of the core's date reader (lib/read_date.cpp),
// one for read_date and civil_from_lunar alike.
ErrorCode refusal_code(DateRefusal refusal);

}  // namespace sorafumi::detail
