#include "app/cli/cli_messages.h"

#include <cstdio>
#include <cstring>

#include "calendar/accepted_ranges.h"

namespace {

std::string range_text(tagFieldRange range) {
  return std::to_string(range.low) + " to " + std::to_string(range.high);
}

// The ranges the date entry accepts from the year, month and day fields.
std::string accepted_range(const char* component) {
  if (std::strcmp(component, "year") == 0) return range_text(kYearRange);
  if (std::strcmp(component, "month") == 0) return range_text(kMonthRange);
  return range_text(kDayRange);
}

// The date's syntax with each component's range.
std::string date_syntax() {
  return "a year of 1 to 4 digits with an optional sign (" + range_text(kYearRange) +
         "), a month of 1 or 2 digits (" + range_text(kMonthRange) + ") and a day of 1 or 2 digits (" +
         range_text(kDayRange) + ")";
}

// The user's text in double quotes. A control byte (a newline, an escape
// sequence) is shown as \xNN, so the error stays one line and cannot steer
// the terminal.
std::string quoted(const std::string& text) {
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

}  // namespace

std::string cli_usage_text(const std::string& date_text_help, const std::string& zassetsu_note) {
  char date_help[512];
  std::snprintf(date_help, sizeof date_help,
                "  DATE        Y-M-D in the civil calendar (Julian up to 1582-10-04, Gregorian\n"
                "              from 1582-10-15): a year of 1 to 4 digits with an optional\n"
                "              sign (%d to %d), a month of 1 or 2 digits (%d to %d) and a\n"
                "              day of 1 or 2 digits (%d to %d), e.g. 2023-04-19 or -666-3-1.\n"
                "              A day the calendar does not have (2023-02-29, 2023-04-31,\n"
                "              1900-02-29, 1582-10-05 to 1582-10-14) is refused.\n",
                kYearRange.low, kYearRange.high, kMonthRange.low, kMonthRange.high, kDayRange.low,
                kDayRange.high);
  return "Usage: sorafumi-cli [DATE] [--json] [--precise] [--true] [--at LAT,LON]\n"
         "                    [--png FILE] [--ics FILE]\n"
         "       sorafumi-cli --help | --version\n"
         "\n"
         "Prints what the Sorafumi almanac window shows for DATE: the year-view line\n"
         "under its column header, the solar terms and the lunar phases of the year,\n"
         "and the year grid of the lunar months.\n"
         "\n"
         + std::string(date_help) + date_text_help +
         "              Without DATE: today in Japan Standard Time (UTC+9).\n"
         "  --json      Print one JSON object instead of text: date (and converted_from\n"
         "              and note for a date of the Japanese calendar), line, terms,\n"
         "              phases, grid, precise (the true instants of the solar terms and\n"
         "              phases beside the listed ones) and almanac (the national\n"
         "              holidays and the seasonal days of the civil year, and the day's\n"
         "              Moon age, sunrise, sunset, moonrise and moonset).\n"
         "  --precise   Add to each line of the solar-term and lunar-phase lists the\n"
         "              true instant from the Swiss Ephemeris and the difference\n"
         "              listed - true (the text only: --json has them in precise).\n"
         "  --true      List the solar terms and lunar phases at their true instants\n"
         "              and mark the grid's days by them, as the window's check box\n"
         "              真の時刻 does, in the text, in --json and in --png (the lists'\n"
         "              lines then carry no --precise suffix).\n"
         "  --at LAT,LON  Rise and set times (in --json) for another place: latitude\n"
         "              -90 to 90 (north positive), longitude -180 to 180 (east\n"
         "              positive), in decimal degrees, e.g. --at 35.68,139.77. Times\n"
         "              stay in Japan Standard Time. Default: 34.8,135.\n"
         "  --png FILE  Also write the year grid as the window draws it to FILE, a PNG\n"
         "              image of 985 x 434 pixels.\n"
         "  --ics FILE  Also write the civil year's national holidays and seasonal days\n"
         "              (all-day events) and its true solar terms and lunar phases\n"
         "              (timed, in UTC) to FILE as iCalendar (RFC 5545). Years before 1\n"
         "              are refused.\n"
         "  --help, -h  Print this help and exit.\n"
         "  --version   Print the version and exit.\n"
         "\n"
         "The seasonal days (zassetsu) are reckoned from the true Sun in every year.\n"
         "Before 1873 the old calendar set some of them otherwise:\n"
         + zassetsu_note + "\n"
         "\n"
         "Output is UTF-8. Exit status: 0 done, 1 the PNG or iCalendar file could not\n"
         "be written, 2 bad input, 3 the ephemeris failed (the error is one line on\n"
         "standard error, nothing is printed).\n";
}

std::string cli_version_text(const std::string& version) { return "sorafumi-cli " + version + "\n"; }

std::string cli_malformed_date_message(const std::string& text) {
  return "malformed date " + quoted(text) + ": expected Y-M-D, " + date_syntax() +
         ", or a date of the Japanese calendar (see --help)";
}

std::string cli_date_text_message(const std::string& text, const std::string& reason) {
  return "date " + quoted(text) + ": " + reason;
}

std::string cli_missing_day_message(const CliDate& date, int days_in_month, bool julian) {
  char text[160];
  std::snprintf(text, sizeof text, "%d-%02d-%02d does not exist: %d-%02d has days 1 to %d (%s calendar)", date.year,
                date.month, date.day, date.year, date.month, days_in_month,
                julian ? "Julian" : "Gregorian");
  return text;
}

std::string cli_dropped_day_message(const CliDate& date) {
  char text[200];
  std::snprintf(text, sizeof text,
                "%d-%02d-%02d does not exist: the calendar reform dropped 1582-10-05 to 1582-10-14, so "
                "1582-10 has days 1 to 4 and 15 to 31",
                date.year, date.month, date.day);
  return text;
}

std::string cli_second_date_message(const std::string& first, const std::string& second) {
  return "more than one date (" + quoted(first) + " and " + quoted(second) + "): give at most one Y-M-D";
}

std::string cli_unknown_option_message(const std::string& option) {
  return "unknown option " + quoted(option) +
         ": the accepted options are --json, --precise, --true, --at LAT,LON, --png FILE, --ics FILE, --help and "
         "--version";
}

std::string cli_missing_png_file_message() { return "--png needs a FILE to write the PNG image to (--png FILE)"; }

std::string cli_missing_ics_file_message() {
  return "--ics needs a FILE to write the iCalendar file to (--ics FILE)";
}

std::string cli_bad_place_message(const std::optional<std::string>& text) {
  return "--at needs LAT,LON in decimal degrees, latitude -90 to 90 and longitude -180 to 180 (e.g. --at "
         "35.68,139.77)" +
         (text ? ", not " + quoted(*text) : std::string());
}

std::string cli_ics_year_message(int year) {
  return "cannot write an iCalendar file for the year " + std::to_string(year) +
         ": iCalendar has no years before 1";
}

std::string cli_ics_write_message(const std::string& file) {
  return "cannot write the iCalendar file to " + quoted(file);
}

std::string cli_ephemeris_message(const char* what, const std::string& reason) {
  return std::string("the ephemeris failed on ") + what + ": " + (reason.empty() ? "no reason given" : reason);
}

std::string cli_out_of_range_message(const char* component, int value) {
  return std::string(component) + " " + std::to_string(value) + " is out of range: the accepted " + component +
         "s are " + accepted_range(component);
}

std::string cli_png_write_message(const std::string& file) {
  return "cannot write the PNG image to " + quoted(file);
}
