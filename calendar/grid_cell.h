// Where a date lies in the year grid of its lunar year.
#pragma once

#include "calendar/kyuureki.h"

struct tagGridCell {
  int row;     // month row 1 to kGridMonthRows; 0 when the date has no lunar month
  int column;  // lunar day 1 to 30
};

// The cell of the civil date (whole numbers) in the grid that the year view
// fills for it: the row of its lunar month counted from the first month of
// its lunar year, the column of its lunar day.
tagGridCell Grid_Cell_Of_Date(double year, double month, double day, const tagCalendarOptions& options = {});
// The same for a date already looked up in the month table.
tagGridCell Grid_Cell_Of(const tagKyuurekiDate& date, double year, const tagCalendarOptions& options = {});
