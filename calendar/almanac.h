// Everything the almanac shows for one civil date, as values: a date in, the
// almanac out. The window copies these values into its widgets and globals;
// sorafumi-cli prints them.
#pragma once

#include <memory>

#include "calendar/era_labels.h"
#include "calendar/grid_cell.h"
#include "calendar/kyuureki.h"
#include "calendar/year_grid.h"
#include "calendar/year_view_line.h"
#include "engine/day_number.h"
#include "events/year_events.h"

struct tagAlmanac {
  // The reading of 2033 the almanac was made with.
  tagCalendarOptions options;
  // The date asked for, as the date entry holds it (astronomical year).
  double year;
  double month;
  double day;

  // The year-view line: where the date falls in the month table, the lunar
  // year that holds it (the grid's), the era and emperor, the texts.
  tagKyuurekiDate kyuureki;
  int view_year;
  tagWarekiLabels labels;
  tagYearViewLine line;

  // The solar terms and lunar phases of `year`, with the lines of both lists.
  std::shared_ptr<const tagYearEvents> events;
  // Those of the view year, which the grid marks (the same tables when the
  // view year is `year`).
  std::shared_ptr<const tagYearEvents> view_events;
  // The grid of the view year's lunar year; all empty for a date that has no
  // lunar month.
  std::shared_ptr<const tagYearGrid> grid;
  // The date's own cell in that grid, which the window frames.
  tagGridCell cell;
};

// The almanac of the civil date. Whole years' tables and grids are kept for
// the last few years asked, so asking again for a date of the same years
// costs only the line. Safe to call from any number of threads at once.
tagAlmanac Almanac_For_Date(double year, double month, double day, const tagCalendarOptions& options = {});
// The same for a date as written, whose day may run on past its month's end
// as the date entry's does (ok() need not hold).
tagAlmanac Almanac_For_Date(const tagCivilDate& date, const tagCalendarOptions& options = {});

// The tables of one year as Almanac_For_Date keeps them.
std::shared_ptr<const tagYearEvents> Almanac_Year_Events(double year);

// The same lunar year's grid with its marks taken from other tables of the
// view year's events, e.g. the true instants; a date with no lunar month has
// the empty grid.
tagYearGrid Almanac_Grid_Marked_By(const tagAlmanac& almanac, const std::vector<tagEvent>& phases,
                                   const std::vector<tagEvent>& terms);
