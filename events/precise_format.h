// The true instants as text: JSON items for other programs (UTF-8) and the
// suffix of a list line (CP932).
#pragma once

#include <string>
#include <vector>

#include "events/precise_events.h"

enum class Event_kind { term, phase };

// "2026-03-20T23:45:58+09:00": Jst_Iso_Text (engine/jst_time.h), the JST
// civil date and time to the second in the almanac's calendar, "invalid" for
// NaN or a Julian day beyond 1e9.
std::string Iso_jst_time(double jd);

// {"name": "春分", "time": "...", "traditional": "..." or null, "sigma_s": 3.4,
//  "date_differs": false, "date_uncertain": false}, in UTF-8.
std::string Precise_json_item(const tagPreciseEvent& event, Event_kind kind);

// "[item, item, ...]", one item per event, in order.
std::string Precise_json_array(const std::vector<tagPreciseEvent>& events, Event_kind kind);

// {"terms": [...], "phases": [...]}: the value of the "precise" key.
std::string Precise_json_object(const Precise_year& year);

// Signed difference traditional − true as "+0:00:12" or "-0:15:06";
// "invalid" for NaN.
std::string Signed_hms(double seconds);

// What follows a list line with the precise option (CP932):
// "  真 2026/ 3/20 23:45:58 差 -0:15:06", then "  ※日付違い" where the true
// date differs and "  ※日付不確か" where it lies within σ of midnight.
std::string Precise_line_suffix(const tagPreciseEvent& event);

// The same for a traditional event that has no true partner in the span.
std::string Missing_precise_suffix();
