#include "app/refresh.h"

#include "app/almanac_window.h"
#include "app/day_texts.h"
#include "app/event_list_tips.h"
#include "app/grid_drawing.h"
#include "app/month/month_window.h"
#include "app/views/shown_views.h"
#include "app/views/year_view.h"
#include "app/views/event_list_views.h"
#include "app/widgets.h"
#include "events/event_lists.h"

namespace {

// Solar terms, lunar phases (with their true instants, which an open 暦要項
// window follows), then the year view, which blanks the drawing area and
// fills the grid: the same order in both procedures.
void refresh_views(WSCbase* w) {
  Sun_year_Cal(w);
  Moon_year_Cal(w);
  Show_event_list_tips();
  Follow_almanac_window();
  Follow_month_window();
  Disp_Wareki(w);
  Show_Selected_Date_Texts();
}

}  // namespace

void draw_refresh(WSCbase* w) {
  // The timer runs draw every second; when every view already shows the
  // selected date, the drawing area keeps its picture and nothing is redone.
  if (Views_Show_Selected_Date()) return;
  refresh_views(w);
  // After the year view, which has just blanked the area and filled the grid.
  Disp_Calendar(w);
}

void wareki_refresh(WSCbase* w) {
  refresh_views(w);
  w->refresh();
  // The year view has blanked the area and filled the grid: draw it now
  // rather than leave the area blank until the timer's next tick.
  Disp_Calendar(w);
  newvdra_001->refresh();
}
