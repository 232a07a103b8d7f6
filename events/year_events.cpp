#include "events/year_events.h"

#include "events/event_lists.h"

#include <utility>

std::vector<tagEvent> Term_table(double year) { return Term_Event_Table(year, kYearSpanDays).events; }

std::vector<tagEvent> Phase_table(double year) { return Phase_Event_Table(year, kYearSpanDays).events; }

tagYearEvents Year_Events(double year) {
  tagYearEvents events;
  tagEventTable terms = Term_Event_Table(year, kYearSpanDays);
  tagEventTable phases = Phase_Event_Table(year, kYearSpanDays);
  events.terms = std::move(terms.events);
  events.term_scan = std::move(terms.scan);
  events.phases = std::move(phases.events);
  events.phase_scan = std::move(phases.scan);
  events.term_lines = Term_list_lines(events.terms);
  events.phase_lines = Phase_list_lines(events.phases);
  return events;
}
