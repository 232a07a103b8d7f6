// The command line of sorafumi-cli-png: YEAR MONTH DAY [7|11|1] [--true], or
// --help or --version. The date is checked as sorafumi-cli checks a Y-M-D:
// whole numbers in the accepted ranges, a day its month has.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "calendar/calendar_options.h"

struct PngRequest {
  CliDate date{0, 0, 0};
  tagCalendarOptions options;  // the reading of 2033
  bool true_instants = false;  // the grid's marks at the true instants
  bool help = false;
  bool version = false;
};

struct PngParse {
  PngRequest request;
  std::string error;  // one line naming what was wrong; empty when the line was good
};

// Reads the arguments after the program's name.
PngParse parse_png_arguments(const std::vector<std::string>& args);
