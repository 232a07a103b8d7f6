#include "cli/day_answer_json.h"

#include "cli/cli_date.h"
#include "cli/cli_messages.h"
#include "sorafumi/day.h"

std::string day_answer_json(const CliDate& date, std::string& json, tagSkyTheories& theories,
                            const tagCalendarOptions& options) {
  const sorafumi::Result<sorafumi::DayAnswer> answer =
      sorafumi::day({date.year, date.month, date.day}, library_options(options));
  if (!answer) return cli_ephemeris_message("the day's answer", answer.error().message);
  json = sorafumi::day_json(*answer);
  // The theory that gave the holidays' equinoxes and the Sun of the 暦注.
  if (answer.ephemeris() == sorafumi::Ephemeris::moshier) theories.moshier = true;
  if (answer.ephemeris() == sorafumi::Ephemeris::files) theories.files = true;
  return {};
}
