// The true instant of a list line as the window tells it: the tool tip of the
// solar-term and lunar-phase lists and the columns of the 暦要項 window.
// Texts are Shift_JIS.
#pragma once

#include <string>

#include "events/precise_events.h"

// "2026/03/20 23:45:58": the JST date and time to the second in the
// almanac's calendar (Julian before 1582-10-15); "-600/03/28 16:55:47".
std::string Jst_time_text(double jd);

// A signed span to the second in Japanese: "－15分06秒", "＋42秒",
// "－1時間02分03秒", "0秒".
std::string Japanese_span(double seconds);

// One standard deviation of ΔT: "3.4秒" under a minute, "8分01秒" above.
std::string Japanese_sigma(double seconds);

// The tool tip of a traditional line whose true partner is `event`:
// 「真の時刻 2026/03/20 23:45:58（差 －15分06秒、σ 3.4秒）」, then a line
// 「日付が違う」 and/or 「日付が不確か」 where the flags are set. A null event
// (the true instant lies outside the year's span) says so.
std::string Precise_tool_tip(const tagPreciseEvent* event);

// The tool tip of every line when the ephemeris failed.
std::string Precise_failure_tool_tip();

// The flags of an event as the window names them: 「日付が違う」,
// 「日付が不確か」, both separated by a space, or nothing.
std::string Precise_flags_text(const tagPreciseEvent& event);
