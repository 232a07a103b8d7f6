#include "app/views/event_list_tips.h"

#include <vector>

#include "app/views/precise_text.h"
#include "app/selection/selected_date.h"
#include "app/views/shown_event_tables.h"
#include "app/window/widgets.h"
#include "calendar/almanac.h"
#include "events/precise_events.h"

namespace {

// Line i + 1 of a list shows traditional[i], after the header.
void set_tips(WSClist* list, const std::vector<tagEvent>& traditional, const std::vector<tagPreciseEvent>& precise,
              bool failed) {
  for (std::size_t i = 0; i < traditional.size(); ++i) {
    const std::string tip =
        failed ? Precise_failure_tool_tip() : Precise_tool_tip(Find_precise_event(precise, traditional[i]));
    list->setItemToolTip(static_cast<long>(i) + 1, tip.c_str());
  }
}

// The same when the lines show the true instants: each line's own.
void set_true_tips(WSClist* list, const std::vector<tagEvent>& shown, const std::vector<tagPreciseEvent>& precise) {
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const tagPreciseEvent* found = nullptr;
    for (const tagPreciseEvent& p : precise)
      if (p.jd == shown[i].jd && p.angle == shown[i].angle) found = &p;
    list->setItemToolTip(static_cast<long>(i) + 1, Precise_tool_tip(found).c_str());
  }
}

}  // namespace

void Show_event_list_tips() {
  // The tables the lists were just filled from, kept per year by the core.
  const auto events = Almanac_Year_Events(year_g);
  const Precise_year precise = Precise_events_of_year(year_g, events->terms, events->phases);
  const bool failed = !precise.error.empty();
  const tagShownEventTables shown = True_Instants_Shown() ? Shown_Event_Tables(year_g) : tagShownEventTables{};
  if (shown.true_instants && !failed) {
    set_true_tips(newlist_001, shown.terms, precise.terms);
    set_true_tips(newlist_002, shown.phases, precise.phases);
    return;
  }
  set_tips(newlist_001, events->terms, precise.terms, failed);
  set_tips(newlist_002, events->phases, precise.phases, failed);
}
