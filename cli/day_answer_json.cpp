#include "cli/day_answer_json.h"

#include "cli/cli_date.h"
#include "cli/cli_messages.h"
#include "lib/core_options.h"
#include "lib/day_view.h"
#include "sorafumi/day.h"

std::string day_answer_json(const CliDate& date, std::string& json, tagSkyTheories& theories,
                            const tagCalendarOptions& options) {
  // The library's day, through its view: the view keeps every theory the
  // day asked, which "ephemeris" reports.
  const sorafumi::Date day{date.year, date.month, date.day};
  sorafumi::detail::DayView view;
  if (const std::optional<sorafumi::Error> refusal =
          sorafumi::detail::day_view(day, view, sorafumi::detail::calendar_options(library_options(options))))
    return cli_ephemeris_message("the day's answer", refusal->message);
  json = sorafumi::day_json(sorafumi::detail::answer_of(day, view));
  theories |= view.theories;
  return {};
}
