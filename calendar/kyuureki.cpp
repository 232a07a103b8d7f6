#include "calendar/kyuureki.h"

#include <algorithm>
#include <cmath>

#include "calendar/day_number.h"
#include "engine/julian_day.h"

namespace {

// Records a lookup may use: those asked for, but never past the table.
int usable_records(int records) { return std::clamp<int>(records, 0, kKyuurekiCount); }

// The last month has no successor; it is taken to run 30 days.
constexpr int kLastMonthLength = 30;

}  // namespace

tagKyuurekiDate Kyuureki_Search(double year, double month, double day, int records) {
  tagKyuurekiDate found{-1, 0, JD(year, month, day, 12, kJstLongitude)};
  const double day_number = Day_Number_Of_Value(found.day_value);
  const auto first = Kyuureki_first_day.begin();
  const auto last = first + usable_records(records);
  // The containing month is the last one that begins on or before the day.
  const auto after = std::upper_bound(first, last, day_number,
                                      [](double d, std::int32_t start) { return d < start; });
  if (after == first) return found;
  const int index = static_cast<int>(after - first) - 1;
  const double lunar_day = day_number - Kyuureki_first_day[index] + 1;
  if (lunar_day > Kyuureki_Month_Length(index, records)) return found;  // past the table's end
  found.index = index;
  found.lunar_day = static_cast<int>(lunar_day);
  return found;
}

int Kyuureki_Newyear(int view_year, int fallback, int records) {
  const auto first = Kyuureki.begin();
  const auto last = first + usable_records(records);
  // Months are in time order, so the civil years of their first days ascend.
  auto it = std::lower_bound(first, last, view_year,
                             [](const tagKyuureki& m, int year) { return m.year < year; });
  for (; it != last && it->year == view_year; ++it) {
    if (it->lunar_month == 1) return static_cast<int>(it - first);
  }
  return fallback;
}

int Kyuureki_Month_Length(int index, int records) {
  const int usable = usable_records(records);
  if (index < 0 || index >= usable) return 0;
  if (index + 1 == usable) return kLastMonthLength;
  return Kyuureki_first_day[index + 1] - Kyuureki_first_day[index];
}

int Kyuureki_View_Year(const tagKyuurekiDate& date, double year) {
  if (date.index < 0) return static_cast<int>(std::trunc(year));
  return Kyuureki[date.index].year;
}
