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

// "2023-04-19", "-666-03-01": the year a plain signed number.
SORAFUMI_API std::string date_text(const Date& date);

}  // namespace sorafumi
