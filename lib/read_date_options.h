// read_date in a chosen reading of the calendar (the leap month of 2033),
// for the command line's --leap-2033 until the public API takes options.
#pragma once

#include <string_view>

#include "calendar/calendar_options.h"
#include "sorafumi/day.h"

namespace sorafumi::detail {

Result<ReadDate> read_date(std::string_view text, const tagCalendarOptions& options);

}  // namespace sorafumi::detail
