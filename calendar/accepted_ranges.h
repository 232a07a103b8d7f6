// The dates the almanac accepts: each component's whole numbers, both ends in.
// The month table and the era tables cover these years.
#pragma once

struct tagFieldRange {
  int low, high;  // both ends accepted
};

inline constexpr tagFieldRange kYearRange{-666, 2100};
inline constexpr tagFieldRange kMonthRange{1, 12};
inline constexpr tagFieldRange kDayRange{1, 31};  // not tested against the month's length
