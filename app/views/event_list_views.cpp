#include "app/views/event_list_views.h"

#include "app/adapters/scan_records.h"
#include "app/selected_date.h"
#include "app/views/shown_views.h"
#include "app/widgets.h"
#include "calendar/almanac.h"

namespace {

void fill(WSClist* list, const std::vector<std::string>& lines) {
  list->delAll();
  for (const std::string& line : lines) list->addItem(line.c_str(), -1);
}

}  // namespace

void Sun_year_Cal(WSCbase*) {
  const auto events = Almanac_Year_Events(year_g);
  // Sekki24 and the scan's records hold the year's, as if the list had just built them.
  Show_Term_Table(events->terms, events->term_scan);
  fill(newlist_001, events->term_lines);
  shown_views.terms = Shown_Selected_Date(newlist_001);
}

void Moon_year_Cal(WSCbase*) {
  const auto events = Almanac_Year_Events(year_g);
  Show_Phase_Table(events->phases, events->phase_scan);
  fill(newlist_002, events->phase_lines);
  shown_views.phases = Shown_Selected_Date(newlist_002);
}
