// Qt's own messages kept off the command line's standard error: the program
// that draws the picture says at most one line, its own.
#pragma once

#include <string>

// From now on Qt's messages are kept, not printed. A fatal one (no platform
// plugin could start, for one) ends the program at once with status 1 and
// one line on standard error: what Qt said last before it, or its first line.
void quiet_qt_messages();

// The last critical message Qt gave, or empty.
std::string last_qt_problem();

// Qt for a program that draws one picture and ends: offscreen unless the
// caller chose a platform, its messages kept as above, and its application
// (with the ephemeris the window's lists opened) released before main
// returns, while Qt's globals are still there.
class QtProgramScope {
 public:
  QtProgramScope();
  ~QtProgramScope();
  QtProgramScope(const QtProgramScope&) = delete;
  QtProgramScope& operator=(const QtProgramScope&) = delete;
};
