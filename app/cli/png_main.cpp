// sorafumi-cli-png Y M D [LEAP_2033] [--true]: the almanac window, built
// offscreen, shows the date (in the reading of 2033 given, 7, 11 or 1; its
// grid's marks at the true instants with --true), and its drawing area is
// written to standard output as a PNG. sorafumi-cli runs it for --png, so
// that printing text or JSON loads no widget library, and puts the picture
// into its file itself.
// Exit status: 0 written, 1 not drawn or not written (one line on standard
// error says why), 2 bad arguments.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/cli/checked_output.h"
#include "app/cli/png_output.h"
#include "app/cli/qt_messages.h"
#include "app/cli/window_session.h"
#include "app/toolkit/application.h"
#include "app/views/shown_event_tables.h"
#include "engine/true_sky.h"

namespace {

int fail(const std::string& reason) {
  write_all(STDERR_FILENO, reason + "\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  prepare_standard_streams();
  const bool true_instants = argc >= 5 && std::string(argv[argc - 1]) == "--true";
  const int words = true_instants ? argc - 1 : argc;
  if (words != 4 && words != 5) return fail("usage: sorafumi-cli-png YEAR MONTH DAY [7|11|1] [--true] > FILE.png") + 1;
  Show_True_Instants(true_instants);
  const CliDate date{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
  tagCalendarOptions options;
  if (words == 5) {
    const std::optional<Leap2033> reading = Leap_2033_From_Text(argv[4]);
    if (!reading) return fail("not a reading of 2033: " + std::string(argv[4])) + 1;
    options.leap_2033 = *reading;
  }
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
  show_date_in_window(date, options);
  std::string png;
  if (!drawing_area_png(png)) {
    const std::string qt = last_qt_problem();
    return fail("Qt could not encode the PNG image" + (qt.empty() ? std::string() : ": " + qt));
  }
  const std::string error = write_standard_output(png);
  return error.empty() ? 0 : fail("cannot pass the PNG image on: " + error);
}
