// Today in Japan: the civil date in Japan Standard Time (UTC+9) of an instant
// of the system clock, whatever the machine's own time zone.
#pragma once

#include <ctime>

#include "calendar/day_number.h"


// The JST civil date holding `now` (seconds since 1970-01-01 00:00 UTC).
constexpr tagCivilDate Jst_Date(std::time_t now) {
  const std::int64_t seconds = static_cast<std::int64_t>(now) + kJstOffsetSeconds;
  return Civil_Date(static_cast<std::int32_t>(day_number_detail::floor_div(seconds, 86400) + kUnixEpochDayNumber));
}

// 2023-04-18 15:00:00 UTC is the first second of 19 April in Japan.
static_assert(Jst_Date(1681830000).day == 19 && Jst_Date(1681830000 - 1).day == 18);
static_assert(Jst_Date(0).year == 1970 && Jst_Date(-9 * 3600 - 1).day == 31);
