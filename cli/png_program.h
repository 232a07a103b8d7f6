// The PNG of the year grid and the PDF of the month pages, drawn by the
// helper programs sorafumi-cli-png and sorafumi-cli-pdf beside this program.
#pragma once

#include <string>

#include "cli/cli_arguments.h"

struct GridPicture {
  std::string png;    // the PNG bytes when drawn
  std::string error;  // otherwise one line: why not (the drawing program's own, or how it ended)
};

// Runs sorafumi-cli-png from the folder of the running program for the date
// and collects the picture it writes to its standard output. What it says on
// standard error (Qt's and the font library's chatter included) is kept
// from the terminal; only its last line becomes the error. The grid's marks
// are at the true instants when `true_instants`.
GridPicture draw_grid_png(const CliDate& date, const tagCalendarOptions& options = {}, bool true_instants = false);

// The PDF of the civil month of `date`, or of the twelve months of its year
// when `whole_year`, from sorafumi-cli-pdf; its bytes are in `png`.
GridPicture draw_month_pdf(const CliDate& date, bool whole_year, const tagCalendarOptions& options = {});
