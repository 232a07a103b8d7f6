// The one reader of written dates behind sorafumi::read_date, in the core's
// own reading of the calendar (the command line's --leap-2033), and the error
// code of each of its refusals.
#pragma once

#include <string_view>

#include "calendar/calendar_options.h"
#include "calendar/date_conversion.h"
#include "sorafumi/day.h"

namespace sorafumi::detail {

Result<ReadDate> read_date(std::string_view text, const tagCalendarOptions& options);

// The error code of a refusal of the reader, one for read_date and civil_from_lunar alike.
ErrorCode refusal_code(const tagDateConversion& c, std::string_view text);

}  // namespace sorafumi::detail
