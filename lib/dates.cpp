#include <chrono>
#include <cstdio>
#include <limits>

#include "calendar/accepted_ranges.h"
#include "calendar/day_number.h"
#include "text/iso_date.h"
#include "sorafumi/chrono.h"
#include "sorafumi/dates.h"
#include "sorafumi/version.h"

namespace sorafumi {

namespace {

// The day number in 64 bits, for any whole numbers: a month before 1 or past
// 12 runs into the years around, a day past its month's end into the months
// after (and back for days below 1). Months 1 to 12 give what Day_Number
// gives; the calendar follows the date as written, as there.
std::int64_t wide_day_number(const Date& date) {
  using day_number_detail::floor_div;
  const std::int64_t months = std::int64_t{date.month} - 1;
  const std::int64_t year = date.year + floor_div(months, 12);
  const std::int64_t month = months - floor_div(months, 12) * 12 + 1;
  const std::int64_t day = date.day;
  const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  // Counted from 1 March, February the 14th month of the year before.
  const std::int64_t y = month < 3 ? year - 1 : year;
  const std::int64_t m = month < 3 ? month + 12 : month;
  const std::int64_t days = 365 * y + floor_div(y, 4) + (153 * (m - 3) + 2) / 5 + day - 1;
  // 0000-03-01 is day 1721120 in the Gregorian reckoning, 1721118 in the Julian.
  return days + (gregorian ? 1721120 - floor_div(y, 100) + floor_div(y, 400) : 1721118);
}

constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();

}  // namespace

const char* version() { return SORAFUMI_VERSION_STRING; }

int first_year() { return kYearRange.low; }
int last_year() { return kYearRange.high; }

bool has_day(const Date& date) {
  if (date.year < kYearRange.low || date.year > kYearRange.high) return false;
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return false;
  // A day the calendar lacks runs on into the next month, or (the reform's
  // ten days) reads as another day: either way it does not come back.
  return civil_date(day_number(date)) == date;
}

std::int32_t day_number(const Date& date) {
  const std::int64_t wide = wide_day_number(date);
  return static_cast<std::int32_t>(wide < kLowest ? kLowest : wide > kHighest ? kHighest : wide);
}

Result<std::int32_t> checked_day_number(const Date& date) {
  const std::int64_t wide = wide_day_number(date);
  if (wide < kLowest || wide > kHighest)
    return Error{ErrorCode::out_of_range, "the day number of " + date_text(date) +
                                              " does not fit 32 bits (its year lies beyond about 5.8 million)"};
  return static_cast<std::int32_t>(wide);
}

Date civil_date(std::int32_t day_number) {
  const tagCivilDate c = Civil_Date(day_number);
  return {c.year, c.month, c.day};
}

std::string date_text(const Date& date) {
  char text[kIsoDateCapacity];
  return std::string(text, write_date_text(text, date));
}

char* write_date_text(char* out, const Date& date) { return Write_Iso_Date(out, date.year, date.month, date.day); }

Date gregorian_date(const Date& date) {
  const std::chrono::year_month_day g{sys_days(date)};
  return {static_cast<int>(g.year()), static_cast<int>(static_cast<unsigned>(g.month())),
          static_cast<int>(static_cast<unsigned>(g.day()))};
}

}  // namespace sorafumi
