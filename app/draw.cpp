#include "app/date_entry.h"
#include "app/date_selection.h"
#include "app/procedures.h"
#include "app/refresh.h"

void draw(WSCbase* w) {
  // The first run starts the timer and selects today, which the window then
  // follows. Later runs show the selected date; the fields are left alone.
  static bool started = false;
  if (!started) {
    started = true;
    WSGIappTimer()->addTimerProc(timerHandler, 20, w);
    Set_Selected_Date(Today_In_Japan(), true);
  }
  draw_refresh(w);
}
