// The months of the old lunisolar calendar from the New Year of -666
// (-666-02-06) to the New Year of 2101 (2101-01-29), one record per month in
// time order. The months to the one that begins 2051-01-13 are the historical
// facts; those after it are computed from the true Sun and Moon. The last
// record only ends the lunar year 2100: no day the almanac accepts lies in it.
#pragma once

#include <array>
#include <cstdint>

// What a month is in its lunar year.
enum MonthFlag : std::int32_t {
  kOrdinaryMonth = 0,
  kFirstMonth = 1,  // the New Year's month
  kLeapMonth = 2,   // an intercalary month, numbered as the month before it
};

struct tagKyuureki {
  std::int32_t serial;       // index + 1
  std::int32_t year;         // civil date of the month's first day
  std::int32_t month;
  std::int32_t day;
  MonthFlag month_flag;
  std::int32_t lunar_month;  // 1 to 12; a leap month repeats the number it follows
};

inline constexpr int kKyuurekiCount = 34224;

extern const std::array<tagKyuureki, kKyuurekiCount> Kyuureki;

// Julian day number of each month's first day (noon), for searching by date.
extern const std::array<std::int32_t, kKyuurekiCount> Kyuureki_first_day;
