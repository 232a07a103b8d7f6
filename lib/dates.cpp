#include <chrono>

#include "calendar/accepted_ranges.h"
#include "calendar/day_number.h"
#include "text/iso_date.h"
#include "sorafumi/chrono.h"
#include "sorafumi/dates.h"
#include "sorafumi/version.h"

namespace sorafumi {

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

std::int32_t day_number(const Date& date) { return Day_Number(date.year, date.month, date.day); }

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
