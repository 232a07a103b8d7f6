#include "app/views/shown_event_tables.h"

#include "calendar/almanac.h"
#include "events/true_events.h"

namespace {

bool true_instants = false;

}  // namespace

bool True_Instants_Shown() { return true_instants; }

void Show_True_Instants(bool shown) { true_instants = shown; }

tagShownEventTables Shown_Event_Tables(double year) {
  tagShownEventTables shown;
  if (true_instants) {
    tagTrueEventTables t = True_event_tables(Cached_true_events(year));
    if (t.error.empty()) {
      shown.terms = std::move(t.terms);
      shown.phases = std::move(t.phases);
      shown.true_instants = true;
      return shown;
    }
    shown.error = t.error;
  }
  const auto events = Almanac_Year_Events(year);
  shown.terms = events->terms;
  shown.phases = events->phases;
  return shown;
}
