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
