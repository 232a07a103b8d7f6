#include "app/selection/date_selection.h"
#include "app/window/procedures.h"
#include "app/views/shown_views.h"

void timerHandler(unsigned char, void* data) {
  auto* area = static_cast<WSCbase*>(data);
  // Midnight in Japan moves a window that follows today, which takes up the
  // new date; nothing else here changes the date, and the fields are never read.
  Follow_Today(area);
  // A paint (which computes nothing) only when a view no longer shows the selected date.
  if (!Views_Show_Selected_Date()) area->redraw();
}
