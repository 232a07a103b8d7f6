// The three functions the toolkit calls after start-up, one at a time.
#pragma once

#include "app/toolkit/toolkit.h"

// Procedure of the drawing area newvdra_001: takes up today's date and the
// fields, then refreshes every view. Runs whenever the area is drawn.
void draw(WSCbase* w);
// Procedure of the button newvbtn_004 "和暦表示" and of Enter in the three
// fields: takes up the fields, then refreshes the lists, the year view and
// the grid.
void wareki(WSCbase* w);
// Timer procedure: asks the drawing area (data) to redraw, which runs draw.
void timerHandler(unsigned char, void* data);

// The steps of the strip below the grid. 今日 selects today and follows it
// from then on; the others first commit the fields (a refused field stops the
// step) and then step from the selected date. A step past -666-01-01 or
// 2100-12-31 is refused with a sentence in the message line.
void go_today(WSCbase* w);
void go_previous_day(WSCbase* w);
void go_next_day(WSCbase* w);
void go_previous_month(WSCbase* w);
void go_next_month(WSCbase* w);
void go_previous_year(WSCbase* w);
void go_next_year(WSCbase* w);
