#include "lib/refusal_text.h"

#include <cstdio>

#include "calendar/accepted_ranges.h"

namespace sorafumi::detail {

namespace {

std::string range_text(tagFieldRange range) {
  return std::to_string(range.low) + " to " + std::to_string(range.high);
}

// The text in double quotes; a control byte shows as \xNN, so the message
// stays one line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string out_of_range(const char* component, int value, tagFieldRange range) {
  return std::string(component) + " " + std::to_string(value) + " is out of range: the accepted " + component +
         "s are " + range_text(range);
}

int days_in_month(int year, int month) {
  const std::int32_t first = day_number({year, month, 1});
  const std::int32_t next = month == 12 ? day_number({year + 1, 1, 1}) : day_number({year, month + 1, 1});
  return static_cast<int>(next - first);
}

}  // namespace

std::optional<std::string> component_range_message(const Date& date) {
  const auto outside = [](int value, tagFieldRange range) { return value < range.low || value > range.high; };
  if (outside(date.year, kYearRange)) return out_of_range("year", date.year, kYearRange);
  if (outside(date.month, kMonthRange)) return out_of_range("month", date.month, kMonthRange);
  if (outside(date.day, kDayRange)) return out_of_range("day", date.day, kDayRange);
  return std::nullopt;
}

std::string missing_day_message(const Date& date) {
  char text[200];
  if (date.year == 1582 && date.month == 10) {
    std::snprintf(text, sizeof text,
                  "%d-%02d-%02d does not exist: the calendar reform dropped 1582-10-05 to 1582-10-14, so "
                  "1582-10 has days 1 to 4 and 15 to 31",
                  date.year, date.month, date.day);
    return text;
  }
  // 1582-10-15, the first Gregorian day, is day number 2299161.
  const bool julian = day_number({date.year, date.month, 1}) < 2299161;
  std::snprintf(text, sizeof text, "%d-%02d-%02d does not exist: %d-%02d has days 1 to %d (%s calendar)", date.year,
                date.month, date.day, date.year, date.month, days_in_month(date.year, date.month),
                julian ? "Julian" : "Gregorian");
  return text;
}

std::string malformed_date_message(std::string_view text) {
  return "malformed date " + quoted(text) + ": expected Y-M-D, a year of 1 to 4 digits with an optional sign (" +
         range_text(kYearRange) + "), a month of 1 or 2 digits (" + range_text(kMonthRange) +
         ") and a day of 1 or 2 digits (" + range_text(kDayRange) +
         "), or a date of the Japanese calendar (see --help)";
}

std::string written_date_message(std::string_view text, const std::string& reason) {
  return "date " + quoted(text) + ": " + reason;
}

}  // namespace sorafumi::detail
