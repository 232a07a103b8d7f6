#include "cli/day_answer_json.h"

#include "cli/cli_messages.h"
#include "lib/day_view.h"
#include "sorafumi/day.h"

std::string day_answer_json(const CliDate& date, std::string& json, const tagCalendarOptions& options) {
  const sorafumi::Date day{date.year, date.month, date.day};
  sorafumi::detail::DayView view;
  if (const auto refusal = sorafumi::detail::day_view(day, view, options))
    return cli_ephemeris_message("the day's answer", refusal->message);
  json = sorafumi::day_json(sorafumi::detail::answer_of(day, view));
  return {};
}
