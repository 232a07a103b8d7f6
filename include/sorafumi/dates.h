// libsorafumi: civil dates, day numbers and the range the almanac covers.
//
// Civil dates follow the almanac's calendar: Julian up to 1582-10-04,
// Gregorian from 1582-10-15, astronomical years (0 is 1 BC, -666 is 667 BC).
// Every calendar converts through the day number, the Julian day number of
// the date's noon (2000-01-01 is 2451545).
#pragma once

#include <cstdint>
#include <string>

#include "sorafumi/export.h"
#include "sorafumi/result.h"

namespace sorafumi {

struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  friend bool operator==(const Date&, const Date&) = default;

  // Whether the almanac has the day (has_day).
  bool ok() const;
  // The Julian day number (day_number) and the date of one (civil_date).
  std::int32_t jdn() const;
  static Date from_jdn(std::int32_t jdn);
  // std::chrono's sys_days of the day: sorafumi/chrono.h.
};

// The years the almanac accepts, both ends in (-666 and the last year of
// its month table).
SORAFUMI_API int first_year();
SORAFUMI_API int last_year();

// Whether the almanac has the day: its year in range, and a day its month has
// (not 2023-02-29, not 1582-10-05 to 1582-10-14).
SORAFUMI_API bool has_day(const Date& date);

// Day number of a civil date, for any whole numbers: a day past the end of
// its month runs on into the months after, a month past 12 into the next
// year (and back for numbers below 1). A date whose day number does not fit
// 32 bits (a year beyond about 5.8 million either way) gives the nearest
// end, INT32_MIN or INT32_MAX; checked_day_number refuses it instead
// (ErrorCode::out_of_range). civil_date gives the civil date of any day number.
SORAFUMI_API std::int32_t day_number(const Date& date);
SORAFUMI_API Result<std::int32_t> checked_day_number(const Date& date);
SORAFUMI_API Date civil_date(std::int32_t day_number);

// ISO 8601, the year of at least four digits and signed when negative:
// "2023-04-19", "0604-05-06", "-0666-03-01". The almanac's calendar: before
// 1582-10-15 the Julian date.
SORAFUMI_API std::string date_text(const Date& date);
// The same written at `out`, which has room for 24 bytes, without a closing
// zero; returns the end of the text. For writers of many dates.
SORAFUMI_API char* write_date_text(char* out, const Date& date);

// The proleptic Gregorian date of the same day ({1582, 10, 4} is
// {1582, 10, 14}); the identity from 1582-10-15.
SORAFUMI_API Date gregorian_date(const Date& date);

// The Julian day number of 1970-01-01, std::chrono's first day.
inline constexpr std::int32_t kUnixEpochJdn = 2440588;

inline bool Date::ok() const { return has_day(*this); }
inline std::int32_t Date::jdn() const { return day_number(*this); }
inline Date Date::from_jdn(std::int32_t jdn) { return civil_date(jdn); }

}  // namespace sorafumi
