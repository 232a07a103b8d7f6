// A civil year's national holidays and 雑節 from the true Sun (the Swiss
// Ephemeris through engine/true_sky.h). The rules themselves are in
// calendar/holidays.h and calendar/zassetsu.h.
//
// Failure: if the ephemeris fails, nothing is returned and True_Sky_Error()
// holds its message.
#pragma once

#include <optional>
#include <vector>

#include "calendar/holidays.h"
#include "calendar/zassetsu.h"

// The Sun's crossings of the year, each the first at or after 00:00 JST on
// 1 January (the almanac's civil calendar: Julian before 1582-10-15).
std::optional<tagSeasonInstants> Season_Instants(int year);

// The year's national holidays (empty outside 1948 to kHolidayLastYear).
std::optional<std::vector<tagHoliday>> National_Holidays_Of_Year(int year);

// The year's 雑節. Before 1873 the old calendar placed some of them
// otherwise; these are the true Sun's all the same.
std::optional<std::vector<tagZassetsu>> Zassetsu_Of_Year(int year);
