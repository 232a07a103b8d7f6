// The PNG of the year grid, written by sorafumi-cli-png beside this program.
#pragma once

#include <string>

#include "app/cli/cli_arguments.h"

// Runs sorafumi-cli-png from the folder of the running program for the date;
// true when it wrote the file.
bool write_grid_png(const CliDate& date, const std::string& file, const tagCalendarOptions& options = {});
