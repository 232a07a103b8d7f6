#include "cli/jst_today.h"

#include "calendar/jst_date.h"
#include "engine/julian_day.h"

CliDate jst_today(std::time_t now) {
  // Fifteen degrees of longitude to the hour: nine hours east of Greenwich.
  static_assert(static_cast<std::int64_t>(kJstLongitude / 15.0 * 60 * 60) == kJstOffsetSeconds);
  const tagCivilDate today = Jst_Date(now);
  return {today.year, today.month, today.day};
}
