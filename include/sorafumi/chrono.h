// libsorafumi: the almanac's dates as std::chrono counts days. std::chrono
// knows only the proleptic Gregorian calendar; the almanac's dates are Julian
// before 1582-10-15, so convert through the day, never field by field:
// {1582, 10, 4} is std::chrono's 1582-10-14, the day before 1582-10-15.
// (Apart from dates.h: <chrono> cannot be compiled for an execution character
// set without µ, as the almanac's Shift_JIS sources are.)
#pragma once

#include <chrono>

#include "sorafumi/dates.h"

namespace sorafumi {

inline std::chrono::sys_days sys_days(const Date& date) {
  return std::chrono::sys_days(std::chrono::days(day_number(date) - kUnixEpochJdn));
}

inline Date date_of(std::chrono::sys_days day) {
  return civil_date(static_cast<std::int32_t>(day.time_since_epoch().count() + kUnixEpochJdn));
}

}  // namespace sorafumi
