#include "lib/holiday_days.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "calendar/almanac_year.h"
#include "calendar/holidays.h"
#include "lib/utf8_names.h"

namespace sorafumi::detail {

namespace {

struct YearHolidays {
  std::vector<std::pair<std::int32_t, std::string>> days;
  tagSkyTheories theories;  // what gave the equinoxes
};

constexpr int kKeptYears = kHolidayLastYear - kHolidayFirstYear + 1;

// One slot per year of the law, filled once and never freed: a reader takes
// the year's list without a lock, so threads asking about days never queue.
std::atomic<const YearHolidays*> kept[kKeptYears];

Result<const YearHolidays*> year_holidays(int civil_year) {
  std::atomic<const YearHolidays*>& slot = kept[civil_year - kHolidayFirstYear];
  if (const YearHolidays* days = slot.load(std::memory_order_acquire)) return days;
  const auto found = National_Holidays_Of_Year(civil_year);
  if (!found) return Error{ErrorCode::ephemeris, "the national holidays: " + found.message()};
  auto days = std::make_unique<YearHolidays>();
  for (const tagHoliday& h : *found) days->days.emplace_back(h.day, utf8(h.name));
  days->theories = found.theories();
  // Two threads may compute the same year; the first to store it wins.
  const YearHolidays* expected = nullptr;
  if (slot.compare_exchange_strong(expected, days.get(), std::memory_order_acq_rel)) return days.release();
  return expected;
}

}  // namespace

Result<const std::string*> holiday_of_day(std::int32_t day_number, int civil_year, tagSkyTheories& theories) {
  if (civil_year < kHolidayFirstYear || civil_year > kHolidayLastYear) return static_cast<const std::string*>(nullptr);
  const Result<const YearHolidays*> year = year_holidays(civil_year);
  if (!year) return year.error();
  theories |= (*year)->theories;
  const auto& days = (*year)->days;
  const auto at = std::lower_bound(days.begin(), days.end(), day_number,
                                   [](const auto& h, std::int32_t d) { return h.first < d; });
  return at == days.end() || at->first != day_number ? nullptr : &at->second;
}

}  // namespace sorafumi::detail
