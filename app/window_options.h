// The window program's command line: --help and --version answer in the
// terminal without opening a window; anything else is left to the toolkit.
#pragma once

#include <string>

struct tagWindowOptions {
  enum class Action { kOpenWindow, kPrint } action = Action::kOpenWindow;
  std::string text;  // what to print for kPrint
};

tagWindowOptions Window_Options(int argc, const char* const* argv, const char* version);

// The one line printed when there is no display to open the window on.
inline constexpr const char* kNoDisplayMessage =
    "sorafumi: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
