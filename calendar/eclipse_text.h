// The year's eclipses in words and as JSON, for every surface: the lines the
// national almanac's summary gives them (Shift_JIS, like the window's other
// texts: 「2035年9月2日 皆既日食 … 東京では部分食 …」) and the JSON array of
// "almanac": {"eclipses": [...]} (UTF-8).
//
// Times are JST to the minute in the lines, to the second in the JSON. A
// contact within the margin of the horizon or of midnight is marked, as the
// true instants mark theirs: （地平線付近） and （日付不確か） in the lines,
// "horizon_uncertain" and "date_uncertain" in the JSON.
#pragma once

#include <string>
#include <vector>

#include "engine/eclipses.h"

// 皆既日食, 金環日食, 金環皆既日食, 部分日食, 皆既月食, 部分月食, 半影月食.
std::string Eclipse_name(Eclipse_Kind kind, Eclipse_Type type);

// "2035年9月2日 皆既日食　最大 10:56 食分1.032　日本で見られる": the date
// (JST, the almanac's calendar), the name, greatest eclipse and its
// magnitude, and whether Japan sees it.
std::string Eclipse_summary_line(const tagEclipse& eclipse);

// What `place` (a Shift_JIS name, e.g. 東京) sees: 「東京では部分食
// 09:43～12:16（最大 10:59 食分0.84 高度56°）」, 「東京では見られない」, for
// the Moon 「東京では皆既食 欠け始め 18:09 皆既 19:16～20:42 終わり 21:49
// （最大 19:59 高度29°）」; 日出帯食 and the like where the body rises or sets
// eclipsed.
std::string Eclipse_place_line(const tagEclipse& eclipse, const std::string& place);

// Both lines of every eclipse, or one line saying there is none.
std::vector<std::string> Eclipse_lines(const tagYearEclipses& year, const std::string& place);

// The timed events of a calendar file (Shift_JIS names): where the observer
// sees the eclipse, its begin and end (the umbral phase of a lunar eclipse,
// the penumbral one of a penumbral eclipse), 「皆既日食 始め」 and
// 「皆既日食 終わり」; elsewhere greatest eclipse, 「皆既日食 最大（見られない）」.
struct tagEclipseInstant {
  std::string name;
  double jd_ut;
};
std::vector<tagEclipseInstant> Eclipse_calendar_instants(const tagYearEclipses& year);

// The JSON array (UTF-8). Its inner lines start with `indent` and four
// blanks, its closing bracket with `indent` and two, to follow the key
// "eclipses" inside the "almanac" object.
std::string Eclipses_json(const tagYearEclipses& year, const std::string& indent = "  ");
