#include "app/selection/date_entry.h"
#include "app/selection/date_selection.h"
#include "app/window/procedures.h"
#include "app/window/refresh.h"

void draw(WSCbase* w) {
  // The first run starts the timer and selects today, which the window then
  // follows: the first show takes up the date. Later runs draw what the views
  // hold; the fields are left alone.
  static bool started = false;
  if (!started) {
    started = true;
    WSGIappTimer()->addTimerProc(timerHandler, 20, w);
    Set_Selected_Date(Today_In_Japan(), true);
    Take_Up_Selected_Date(w);
    return;
  }
  draw_refresh(w);
}
