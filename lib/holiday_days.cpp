#include "lib/holiday_days.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "calendar/almanac_year.h"
#include "engine/true_sky.h"
#include "lib/core_lock.h"
#include "lib/utf8_names.h"

namespace sorafumi::detail {

namespace {

using YearHolidays = std::vector<std::pair<std::int32_t, std::string>>;

}  // namespace

Result<const std::string*> holiday_of_day(std::int32_t day_number, int civil_year) {
  if (civil_year < kHolidayFirstYear || civil_year > kHolidayLastYear) return static_cast<const std::string*>(nullptr);
  static std::mutex guard;
  static std::map<int, YearHolidays> kept;  // nodes never move
  const std::lock_guard<std::mutex> lock(guard);
  auto it = kept.find(civil_year);
  if (it == kept.end()) {
    YearHolidays days;
    {
      const auto core = core_lock();
      const auto found = National_Holidays_Of_Year(civil_year);
      if (!found) return Error{ErrorCode::ephemeris, "the national holidays: " + True_Sky_Error()};
      for (const tagHoliday& h : *found) days.emplace_back(h.day, utf8(h.name));
    }
    it = kept.emplace(civil_year, std::move(days)).first;
  }
  const YearHolidays& days = it->second;
  const auto at = std::lower_bound(days.begin(), days.end(), day_number,
                                   [](const auto& h, std::int32_t d) { return h.first < d; });
  if (at == days.end() || at->first != day_number) return static_cast<const std::string*>(nullptr);
  return &at->second;
}

}  // namespace sorafumi::detail
