// The day's answer written as JSON, appended to a buffer: the one writer of
// the "day" object for the library, `sorafumi-cli --json` and its batch.
#pragma once

#include <string>

#include "lib/day_view.h"
#include "text/json_text.h"

namespace sorafumi::detail {

void append_day_json(std::string& out, const DayView& day);

// A whole number in decimal, appended.
void append_int(std::string& out, long long value);

}  // namespace sorafumi::detail
