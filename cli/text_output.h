// The almanac as plain UTF-8 text for a terminal.
#pragma once

#include <string>

#include "cli/almanac_view.h"

// For a date written in the Japanese calendar, first its conversion line
// (and the note in parentheses). Then the column header and the year-view line, the solar-term list, the
// lunar-phase list, then the year grid, each block after an empty line.
std::string almanac_text(const AlmanacView& view);
