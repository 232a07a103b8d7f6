#include "events/event_tables.h"

#include "engine/julian_day.h"

namespace {

tagEventTable build(tagYearScan (*scan)(double, double), double year, int days) {
  if (days > kMaxSpanDays) days = kMaxSpanDays;
  tagEventTable table;
  table.scan = scan(year_table_start(year), days);
  table.events.reserve(table.scan.events.size());
  for (const tagScanEvent& e : table.scan.events) table.events.push_back(Dated_Event(e.angle, e.jd));
  return table;
}

}  // namespace

tagEvent Dated_Event(double angle, double jd) {
  tagEvent e{0, 0, 0, 0, jd, angle};
  Calendar(jd, &e.year, &e.month, &e.day, &e.hour, 1, kJstLongitude);
  return e;
}

// Noon lies well inside 1 January, so the scan takes `year` as its year.
double year_table_start(double year) { return JD(year, 1, 1, 12, kJstLongitude); }

tagEventTable Phase_Event_Table(double year, int days) { return build(Scan_Year_Phases, year, days); }

tagEventTable Term_Event_Table(double year, int days) { return build(Scan_Year_Terms, year, days); }
