// sorafumi-cli-png Y M D FILE [--true]: the almanac window, built offscreen,
// shows the date (its grid's marks at the true instants with --true), and its
// drawing area is saved to FILE as a PNG. sorafumi-cli runs it
// for --png, so that printing text or JSON loads no widget library.
// Exit status: 0 written, 1 not written, 2 bad arguments.
#include <cstdlib>
#include <string>

#include "app/cli/png_output.h"
#include "app/cli/qt_messages.h"
#include "app/cli/window_session.h"
#include "app/toolkit/application.h"
#include "app/views/shown_event_tables.h"
#include "engine/true_sky.h"

int main(int argc, char** argv) {
  const bool true_instants = argc == 6 && std::string(argv[5]) == "--true";
  if (argc != 5 && !true_instants) return 2;
  Show_True_Instants(true_instants);
  const CliDate date{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
  quiet_qt_messages();
  // The application goes before main returns, with Qt's globals still there.
  // The window's lists ask the ephemeris for their true instants: it is closed too.
  struct ApplicationScope {
    ~ApplicationScope() {
      toolkit_release_application();
      True_Sky_Close();
    }
  } application_scope;
  open_offscreen_window();
  show_date_in_window(date);
  return write_drawing_area_png(argv[4]) ? 0 : 1;
}
