// The year's almanac and the day as one JSON object, UTF-8, for the CLI's
// "almanac" member:
//   {"holidays": [{"date": "2026-01-01", "name": "元日"}, ...],
//    "zassetsu": [{"date": "2026-02-03", "name": "節分"}, ...],
//    "day": {"moon_age": 12.34, "sunrise": "06:58:12", "sunset": ..., "moonrise": ..., "moonset": ...},
//    "eclipses": [...]}  (only when `eclipses_json` is given: calendar/eclipse_text.h)
// Dates are in the almanac's civil calendar, written like the CLI's date
// (year a plain signed number); times are JST to the second, null when the
// rise or set does not happen that day.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/almanac_day.h"
#include "calendar/holidays.h"
#include "calendar/zassetsu.h"
#include "engine/jst_time.h"

// The object's text. Its inner lines start with `indent` and two spaces, its
// closing brace with `indent`, so that it can follow a key at that depth.
std::string Almanac_Json(const std::vector<tagHoliday>& holidays,
                         const std::vector<tagZassetsu>& zassetsu, const tagAlmanacDay& day,
                         const std::string& indent = "  ", const std::string& eclipses_json = {});

// Jst_Clock_Text ("HH:MM:SS", kept on its own day) and Civil_Date_Text
// ("Y-MM-DD" of a day number): engine/jst_time.h.
