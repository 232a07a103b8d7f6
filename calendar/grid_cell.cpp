#include "calendar/grid_cell.h"

#include "calendar/date_years.h"
#include "calendar/year_grid.h"

tagGridCell Grid_Cell_Of(const tagKyuurekiDate& date, double year, const tagCalendarOptions& options) {
  if (date.index < 0) return {0, 0};
  const int first = Kyuureki_Newyear(Lunar_Year(date, year, options), date.index, options);
  const int row = date.index - first + 1;
  if (row < 1 || row > kGridMonthRows) return {0, 0};
  return {row, date.lunar_day};
}

tagGridCell Grid_Cell_Of_Date(double year, double month, double day, const tagCalendarOptions& options) {
  return Grid_Cell_Of(Kyuureki_Search(year, month, day), year, options);
}

namespace {

// The index of the grid's first month for the date; -1 when it has none.
int grid_first_month(double year, double month, double day, const tagCalendarOptions& options) {
  const tagKyuurekiDate date = Kyuureki_Search(year, month, day);
  if (date.index < 0) return -1;
  return Kyuureki_Newyear(Lunar_Year(date, year, options), date.index, options);
}

// Whether the month at `index` is month row `row` of the lunar year that
// begins at `first`: inside the table and before the next New Year.
bool in_lunar_year(int first, int index, const tagCalendarOptions& options) {
  if (index < first || index >= kKyuurekiCount || index - first >= kGridMonthRows) return false;
  return index == first || Kyuureki_Month(index, options).month_flag != kFirstMonth;
}

}  // namespace

tagGridYearSpan Grid_Year_Span(double year, double month, double day, const tagCalendarOptions& options) {
  const int first = grid_first_month(year, month, day, options);
  if (first < 0) return {false, static_cast<int>(year), {}, {}};
  int last = first;
  while (in_lunar_year(first, last + 1, options)) ++last;
  const std::int32_t end = Kyuureki_first_day[last] + Kyuureki_Month_Length(last) - 1;
  return {true, Kyuureki[first].year, Civil_Date(Kyuureki_first_day[first]), Civil_Date(end)};
}

bool Grid_Cell_Civil_Date(double year, double month, double day, const tagGridCell& cell, tagCivilDate& date,
                          const tagCalendarOptions& options) {
  const int first = grid_first_month(year, month, day, options);
  if (first < 0 || cell.row < 1) return false;
  const int index = first + cell.row - 1;
  if (!in_lunar_year(first, index, options) || cell.column < 1 || cell.column > Kyuureki_Month_Length(index)) return false;
  date = Civil_Date(Kyuureki_first_day[index] + cell.column - 1);
  return true;
}
