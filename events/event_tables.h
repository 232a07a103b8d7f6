// The year tables of lunar phases and solar terms: a scan's events dated in
// Japan Standard Time.
#pragma once

#include <vector>

#include "events/year_scan.h"

// One event, dated in Japan Standard Time.
struct tagEvent {
  double year;   // astronomical numbering
  double month;  // 1 to 12
  double day;    // 1 to 31
  double hour;   // hours since local midnight, with fraction
  double jd;     // Julian day as the scan found it
  double angle;  // target angle: 0, 90, 180, 270 for phases; multiples of 15 for terms
};

// Room for one table; a scan finds at most kScanMaxEvents.
inline constexpr int kEventTableSize = 120;
inline constexpr int kMaxSpanDays = 800;
// The span every view builds a year with: from 1 January to early March of the
// next year, past the end of a lunar year that begins as late as March.
inline constexpr int kYearSpanDays = 430;

// One year's table and the scan it was dated from.
struct tagEventTable {
  std::vector<tagEvent> events;  // the scan's events in its order
  tagYearScan scan;
};

// The table of `year` from 00:00 of 1 January over `days` days after the
// first (clipped to 800).
tagEventTable Phase_Event_Table(double year, int days);
tagEventTable Term_Event_Table(double year, int days);

// The JST date and hour of Julian day `jd` as a table dates its events.
tagEvent Dated_Event(double angle, double jd);

// The Julian day from which the builders start their scan: 12:00 Japan
// Standard Time on 1 January of `year`.
double year_table_start(double year);
