// sorafumi-cli-png Y M D: the almanac window, built offscreen, shows the
// date, and its drawing area is written to standard output as a PNG.
// sorafumi-cli runs it for --png, so that printing text or JSON loads no
// widget library, and puts the picture into its file itself.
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
#include "engine/true_sky.h"

namespace {

int fail(const std::string& reason) {
  write_all(STDERR_FILENO, reason + "\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  prepare_standard_streams();
  if (argc != 4) return fail("usage: sorafumi-cli-png YEAR MONTH DAY > FILE.png") + 1;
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
  std::string png;
  if (!drawing_area_png(png)) {
    const std::string qt = last_qt_problem();
    return fail("Qt could not encode the PNG image" + (qt.empty() ? std::string() : ": " + qt));
  }
  const std::string error = write_standard_output(png);
  return error.empty() ? 0 : fail("cannot pass the PNG image on: " + error);
}
