// The PNG of the year grid, written by sorafumi-cli-png beside this program.
#pragma once

#include <string>

#include "app/cli/cli_arguments.h"

// Runs sorafumi-cli-png from the folder of the running program for the date,
// the grid's marks at the true instants when `true_instants`; true when it
// wrote the file.
bool write_grid_png(const CliDate& date, bool true_instants, const std::string& file);
