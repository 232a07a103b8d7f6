// The heading of a civil date's grid: the lunar year it shows and the
// calendar of its civil dates, as the window draws them above the grid and the
// programs print them. Shift_JIS texts.
#pragma once

#include <string>

#include "calendar/calendar_options.h"

// The title: the lunar year the grid of the date shows, with its civil days
// in brackets, e.g. "旧暦2025年（2025年1月29日～2026年2月16日）"; a date
// with no lunar month has only its civil year, e.g. "-666年".
std::string Grid_Title_Text(double year, double month, double day, const tagCalendarOptions& options = {});
// The calendar system of the grid's civil dates, drawn beside the title:
// "グレゴリオ暦" for a lunar year after 1582, else "ユリウス暦".
const char* Grid_Calendar_Text(double year, double month, double day, const tagCalendarOptions& options = {});
