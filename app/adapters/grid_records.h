// The window's copy of the year grid, nichiji (texts) and day_flag
// (markers), which the drawing reads; filled from the core's grid values.
#pragma once

#include "calendar/year_grid.h"

extern char nichiji[kGridColumns][kGridRows][kGridCellBytes];
extern std::int32_t day_flag[kGridColumns][kGridRows];

// Copies a grid into nichiji and day_flag.
void Year_Grid_Show(const tagYearGrid& grid);

// nichiji and day_flag as one grid value.
tagYearGrid Year_Grid_Shown();

// Empties the texts of columns 1 to 31 in rows 0 to 13 (the labels stay).
void Year_Grid_Clear_Days();

// Empties every text that is ever written (rows 0 to 13, columns 0 to 31) and
// zeroes its marker: the grid of a date that has no lunar month.
void Year_Grid_Empty();

// Fills rows 1 to 13 of nichiji and day_flag with the lunar year whose first
// month is Kyuureki[first], marking the days from the first `moons` records
// of Tsuki and the first `terms` records of Sekki24, then writes the header
// row. A year of twelve months leaves row 13 empty.
void Year_Grid_Fill(int first, int moons, int terms);
