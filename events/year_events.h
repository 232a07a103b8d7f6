// One year's lunar phases and solar terms as values, with the lines of their
// lists: what the year's views need, with no table shared between them.
#pragma once

#include <string>
#include <vector>

#include "events/event_tables.h"

struct tagYearEvents {
  std::vector<tagEvent> terms;   // solar terms over the year's span, in time order
  std::vector<tagEvent> phases;  // lunar phases over the same span
  std::vector<std::string> term_lines;   // the solar-term list: header, then one line per term
  std::vector<std::string> phase_lines;  // the lunar-phase list: header, then one line per phase
  tagYearScan term_scan;   // the scans the tables were dated from
  tagYearScan phase_scan;
};

// Each table of `year` over kYearSpanDays from 1 January.
std::vector<tagEvent> Term_table(double year);
std::vector<tagEvent> Phase_table(double year);

// Both tables of `year` over kYearSpanDays from 1 January, and the lines of their lists.
tagYearEvents Year_Events(double year);
