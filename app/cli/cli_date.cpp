#include "app/cli/cli_date.h"

#include "app/cli/cli_messages.h"
#include "app/cli/echoed_text.h"
#include "app/cli/jst_today.h"
#include "calendar/date_text.h"
#include "calendar/date_text_messages.h"
#include "calendar/day_number.h"
#include "text/cp932.h"

namespace {

bool is_ascii(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Days from the first of the month to the first of the next, so each year
// keeps its own calendar's leap rule.
int days_in_month(int year, int month) {
  const std::int32_t first = Day_Number(year, month, 1);
  const std::int32_t next = month == 12 ? Day_Number(year + 1, 1, 1) : Day_Number(year, month + 1, 1);
  return static_cast<int>(next - first);
}

CliDateChoice refused(const std::string& message) {
  CliDateChoice choice{};
  choice.error = message;
  return choice;
}

CliDateChoice from_written_text(const std::string& text, const tagCalendarOptions& options) {
  const tagDateConversion c = Convert_Date_Text_Utf8(text, options);
  if (c.refusal == DateRefusal::kNone) {
    CliDateChoice choice{{c.civil.year, c.civil.month, c.civil.day}, c, {}};
    return choice;
  }
  // Plain ASCII that is not Y-M-D was most likely meant as one.
  if (is_ascii(text)) return refused(cli_malformed_date_message(text));
  // The name as typed, not as it comes back through Shift_JIS (which has no
  // U+2212, for one, and no character outside JIS at all).
  if (!is_utf8(text)) return refused(cli_not_utf8_date_message(text));
  if (c.refusal == DateRefusal::kUnknownEra) {
    std::string name;
    for (const char32_t ch : c.unknown) name += utf8_of(ch);
    return refused(cli_unknown_era_message(text, name));
  }
  return refused(cli_date_text_message(text, Cp932_To_Utf8(Date_Refusal_Message(c))));
}

}  // namespace

std::string missing_day_message(const CliDate& date) {
  if (date.year == 1582 && date.month == 10 && date.day >= 5 && date.day <= 14) return cli_dropped_day_message(date);
  // October 1582 lost ten days but still ends on the 31st.
  const int last = date.year == 1582 && date.month == 10 ? 31 : days_in_month(date.year, date.month);
  const bool julian = Day_Number(date.year, date.month, 1) < kGregorianFirstDayNumber;
  return date.day > last ? cli_missing_day_message(date, last, julian) : std::string();
}

CliDateChoice choose_cli_date(const CliRequest& request, std::time_t now) {
  if (request.date_text.empty()) {
    // Today is refused like any date the almanac has no tables for.
    const CliDate today = jst_today(now);
    if (!refused_date_component(today).empty()) return refused(cli_today_out_of_range_message(today));
    return {today, std::nullopt, {}};
  }
  if (!request.date) return from_written_text(request.date_text, request.options);
  const CliDate& date = *request.date;
  if (std::string message = refused_date_component(date); !message.empty()) return refused(message);
  if (std::string message = missing_day_message(date); !message.empty()) return refused(message);
  return {date, std::nullopt, {}};
}
