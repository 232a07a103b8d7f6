#include "app/selection/date_entry.h"

#include <cstdio>
#include <cstring>

#include "app/selection/date_ranges.h"
#include "app/selection/entry_feedback.h"
#include "app/window/widgets.h"
#include "calendar/jst_date.h"

namespace {

constexpr const char* kYearFormat = "%4.0f";
constexpr const char* kDayFormat = "%2.0f";  // " 3": one blank before one digit

std::time_t system_clock_now() { return std::time(nullptr); }

tagFieldReading read_field(WSCvifield* field, const char* unit, tagFieldRange range) {
  const WSCvariant value = field->getProperty(WSNlabelString());
  return {field, unit, range, field_verdict(value, range), value.text()};
}

std::string formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void write_field(WSCvifield* field, const char* format, double value) {
  const std::string text = formatted(format, value);
  field->setBuf(WSGFgetUCS2(text.c_str(), static_cast<long>(text.size())));
}

std::string field_text(WSCvifield* field) { return field->getProperty(WSNlabelString()).text(); }

}  // namespace

std::time_t (*date_entry_clock)() = system_clock_now;

tagCivilDate Today_In_Japan() { return Jst_Date(date_entry_clock()); }

bool read_date_fields(tagCivilDate& date, std::string& refusal) {
  const tagFieldReading readings[3] = {
      read_field(newvifi_000, "年", kYearRange),
      read_field(newvifi_001, "月", kMonthRange),
      read_field(newvifi_003, "日", kDayRange),
  };
  refusal = Frame_Refused_Fields(readings);
  if (!refusal.empty()) return false;
  // Each is a whole number in its range: its double is its integer.
  date = {static_cast<int>(WSCvariant(readings[0].text)), static_cast<int>(WSCvariant(readings[1].text)),
          static_cast<int>(WSCvariant(readings[2].text))};
  return true;
}

void write_date_fields(double year, double month, double day) {
  write_field(newvifi_000, kYearFormat, year);
  write_field(newvifi_001, kDayFormat, month);
  write_field(newvifi_003, kDayFormat, day);
}

std::string Date_Fields_Text(double year, double month, double day) {
  return formatted(kYearFormat, year) + "\t" + formatted(kDayFormat, month) + "\t" + formatted(kDayFormat, day);
}

std::string Date_Fields_Text() {
  return field_text(newvifi_000) + "\t" + field_text(newvifi_001) + "\t" + field_text(newvifi_003);
}
