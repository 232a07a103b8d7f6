#include "calendar/almanac.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>

#include "calendar/date_years.h"

namespace {

// The last few values of a pure function of one key, newest first. Years are
// keyed by their bits: -0.0 is not 0.0 to every formatter. Any number of
// threads may ask at once: a value is made outside the lock (other keys need
// not wait for it) and shared as a constant.
template <class Key, class Value, std::size_t N>
class RecentValues {
 public:
  template <class Make>
  std::shared_ptr<const Value> get(const Key& key, Make make) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (auto kept = find(key)) return kept;
    }
    auto made = std::make_shared<const Value>(make());
    const std::lock_guard<std::mutex> lock(mutex_);
    // Another thread may have made the same value meanwhile: one copy is kept.
    if (auto kept = find(key)) return kept;
    std::rotate(slots_.rbegin(), slots_.rbegin() + 1, slots_.rend());
    slots_[0] = {key, std::move(made)};
    return slots_[0].value;
  }

 private:
  // The kept value of `key`, moved to the front; null if none. Under the lock.
  std::shared_ptr<const Value> find(const Key& key) {
    for (std::size_t i = 0; i < N; ++i) {
      if (slots_[i].value && slots_[i].key == key) {
        std::rotate(slots_.begin(), slots_.begin() + i, slots_.begin() + i + 1);
        return slots_[0].value;
      }
    }
    return nullptr;
  }

  struct Slot {
    Key key{};
    std::shared_ptr<const Value> value;
  };
  std::mutex mutex_;
  std::array<Slot, N> slots_{};
};

// A date and the year before or after it: four years hold both years of two dates.
constexpr std::size_t kKeptYears = 4;

std::shared_ptr<const tagYearEvents> year_events(double year) {
  static RecentValues<std::uint64_t, tagYearEvents, kKeptYears> kept;
  return kept.get(std::bit_cast<std::uint64_t>(year), [year] { return Year_Events(year); });
}

// A grid depends on the first month of its lunar year, the view year's
// tables and the reading of 2033.
std::shared_ptr<const tagYearGrid> year_grid(int first, int view_year, const tagCalendarOptions& options) {
  struct Key {
    int first, view_year;
    tagCalendarOptions options;
    bool operator==(const Key&) const = default;
  };
  static RecentValues<Key, tagYearGrid, kKeptYears> kept;
  return kept.get(Key{first, view_year, options}, [first, view_year, options] {
    const std::shared_ptr<const tagYearEvents> events = year_events(view_year);
    return Year_Grid_Build(first, events->phases, events->terms, options);
  });
}

std::shared_ptr<const tagYearGrid> empty_grid() {
  static const auto empty = std::make_shared<const tagYearGrid>(Year_Grid_Empty_Value());
  return empty;
}

}  // namespace

tagAlmanac Almanac_For_Date(double year, double month, double day, const tagCalendarOptions& options) {
  tagAlmanac a{};
  a.options = options;
  a.year = year;
  a.month = month;
  a.day = day;
  a.kyuureki = Kyuureki_Search(year, month, day);
  // The grid shows the date's lunar year; the labels go by the year that
  // names the date. A date before the table's first month has no lunar month:
  // its own year stands in and finds the emperor before 507 in Tennou3.
  a.view_year = Lunar_Year(a.kyuureki, year, options);
  a.labels = Date_Labels(a.kyuureki, year);
  a.line = Year_View_Line(year, a.kyuureki, a.labels, options);
  a.events = year_events(year);
  // The lists are those of `year`, which is one more than the view year for a
  // date in the last month or two of a lunar year: the grid marks the view
  // year's own.
  a.view_events = year_events(a.view_year);
  // Such a date belongs to no lunar year of the table, so its grid stays
  // empty rather than showing the first year the table knows.
  a.grid = a.kyuureki.index < 0 ? empty_grid()
                                : year_grid(Kyuureki_Newyear(a.view_year, a.kyuureki.index, options),
                                            a.view_year, options);
  a.cell = Grid_Cell_Of(a.kyuureki, year, options);
  return a;
}

tagAlmanac Almanac_For_Date(const tagCivilDate& date, const tagCalendarOptions& options) {
  return Almanac_For_Date(date.year, date.month, date.day, options);
}

std::shared_ptr<const tagYearEvents> Almanac_Year_Events(double year) { return year_events(year); }

tagYearGrid Almanac_Grid_Marked_By(const tagAlmanac& a, const std::vector<tagEvent>& phases,
                                   const std::vector<tagEvent>& terms) {
  if (a.kyuureki.index < 0) return *a.grid;
  return Year_Grid_Build(Kyuureki_Newyear(a.view_year, a.kyuureki.index, a.options), phases, terms, a.options);
}
