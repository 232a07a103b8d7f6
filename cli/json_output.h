// The almanac as one JSON object for other programs.
#pragma once

#include <string>

#include "cli/almanac_view.h"
#include "text/json_text.h"

// {"date", "line", "terms", "phases", "grid": {"title", "calendar", "months":
// [{"label", "days": [{"text", "marker"}, ...]}]}}; the list headers left out.
// "converted_from" and "note" follow "date", "precise" and "almanac" follow
// "grid", then "ephemeris", and "day" last, each only when the view holds it.
std::string almanac_json(const AlmanacView& view);
