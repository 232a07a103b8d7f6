#include "app/window/refresh.h"

#include "app/almanac_window/almanac_window.h"
#include "app/strip/day_texts.h"
#include "app/views/event_list_tips.h"
#include "app/grid/grid_drawing.h"
#include "app/month/month_window.h"
#include "app/views/shown_views.h"
#include "app/views/year_view.h"
#include "app/views/event_list_views.h"
#include "app/window/widgets.h"
#include "events/event_lists.h"

namespace {

long take_ups = 0;

// Solar terms, lunar phases (with their true instants, which an open 暦要項
// window follows), then the year view, which blanks the drawing area and
// fills the grid: the same order in both procedures.
void refresh_views(WSCbase* w) {
  ++take_ups;
  Sun_year_Cal(w);
  Moon_year_Cal(w);
  Show_event_list_tips();
  Follow_almanac_window();
  Follow_month_window();
  Disp_Wareki(w);
  Show_Selected_Date_Texts();
}

}  // namespace

long Almanac_Take_Ups() { return take_ups; }

void Take_Up_Selected_Date(WSCbase* w) {
  refresh_views(w);
  // After the year view, which has just blanked the area and filled the grid.
  Disp_Calendar(w);
}

void draw_refresh(WSCbase* w) {
  // The timer asks for a paint every second; an unchanged date leaves the
  // picture as it is.
  if (Views_Show_Selected_Date()) return;
  // Only the drawing is redone, from the tables the date's take-up filled.
  if (shown_views.grid_filled == Shown_Selected_Date(newvdra_001)) {
    Clear_Calendar_Area();
    Disp_Calendar(w);
  }
}

void wareki_refresh(WSCbase* w) {
  refresh_views(w);
  w->refresh();
  // The year view has blanked the area and filled the grid: draw it now
  // rather than leave the area blank until the next paint.
  Disp_Calendar(w);
  newvdra_001->refresh();
}
