// A click on a day of the year grid selects that day.
#pragma once

#include "app/toolkit/toolkit.h"

// Press handler of the drawing area: the day under (x, y) becomes the
// selected date and every view shows it; a point on no day does nothing.
void select_grid_day(WSCvdrawingArea* area, long x, long y);
