// The views each procedure runs once it has taken up the selected date.
//
// The selected date's almanac (the lists, the year-view line, the grid's
// tables) is computed only when the date changes: a selection, a step,
// following today, the first show, or a change of what the views show (真の時刻).
// A paint of the drawing area reads what is there.
#pragma once

#include "app/toolkit/toolkit.h"

// Takes up the selected date: solar terms, lunar phases, the year view, then
// the grid drawn into the area's image (which the caller's paint shows).
void Take_Up_Selected_Date(WSCbase* w);
// The paint's part: nothing when every view shows the selected date; when the
// area's image has lost the grid of the selected date (blanked, or a new
// scale factor), the grid is drawn again from its tables. Never computes.
void draw_refresh(WSCbase* w);
// After wareki: Take_Up_Selected_Date, with the window and the area painted at once.
void wareki_refresh(WSCbase* w);

// How many times the views have taken up a date since the start.
long Almanac_Take_Ups();
