// The widgets of the main window, one process-wide pointer each. Built once at
// start-up by the main window and never released.
#pragma once

#include "app/toolkit/toolkit.h"

extern WSCmainWindow* newwin000;
extern WSCvdrawingArea* newvdra_001;
extern WSCvbtn* newvbtn_004;
extern WSCvlabel* newvlab_013;
extern WSCvifield* newvifi_000;  // year
extern WSCvifield* newvifi_001;  // month
extern WSCvifield* newvifi_003;  // day
extern WSCvlabel* newvlab_005;
extern WSCvlabel* newvlab_007;
extern WSCvlabel* newvlab_010;
extern WSClist* newlist_000;     // the year-view line
extern WSClist* newlist_001;     // solar terms
extern WSClist* newlist_002;     // lunar phases
extern WSCvlabel* newvlab_000;
// The strip below the drawing area.
extern WSCvbtn* newvbtn_015;     // 前日: the day before
extern WSCvbtn* newvbtn_016;     // 今日: today
extern WSCvbtn* newvbtn_017;     // 翌日: the day after
extern WSCvlabel* newvlab_014;   // the message line
extern WSCvifield* newvifi_018;  // an era, reign or lunar-year date to convert
extern WSCvbtn* newvbtn_019;     // 変換: converts it, as Enter in it does
extern WSCvbtn* newvbtn_020;     // 暦要項: opens the year's almanac window
extern WSCvbtn* newvbtn_021;     // 前年: the same day a year before
extern WSCvbtn* newvbtn_022;     // 前月: the same day a month before
extern WSCvbtn* newvbtn_023;     // 翌月: the same day a month after
extern WSCvbtn* newvbtn_024;     // 翌年: the same day a year after
extern WSCvlabel* newvlab_025;   // the selected day's holiday and 雑節
extern WSCvbtn* newvbtn_027;     // 月の暦: opens the month page
extern WSCvtoggle* newvtog_026;  // 真の時刻: the lists and the grid's marks at the true instants
