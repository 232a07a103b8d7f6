#include "cli/window_session.h"

#include <cstdlib>

#include "app/selection/date_selection.h"
#include "app/strip/leap_2033_selector.h"
#include "app/window/refresh.h"
#include "app/window/widgets.h"

namespace {

// What drawing the area does in the window: its procedure, draw, runs.
void draw_area() { newvdra_001->paintFromProcedures(); }

}  // namespace

void open_offscreen_window() {
  // Qt reads the platform when the application is created.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The picture has the window's pixels, 985 x 434, whatever scale the desktop asks for.
  unsetenv("QT_SCALE_FACTOR");
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  toolkit_ensure_application();
  for (auto handler : WSGIappDev()->initHandlers()) handler();
  draw_area();
}

void show_date_in_window(const CliDate& date, const tagCalendarOptions& options) {
  Show_Leap_2033_Reading(options.leap_2033);
  // The window's selected date, as a commit of its fields would set it and
  // take it up; a paint only draws what the views hold.
  Set_Selected_Date({date.year, date.month, date.day}, false);
  Take_Up_Selected_Date(newvdra_001);
  draw_area();
}
