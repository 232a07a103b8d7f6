// The lines of the solar-term list and the lunar-phase list.
#pragma once

#include <string>
#include <vector>

#include "events/event_tables.h"

// The lines of each list: the header, then one line per event of the table
// (CP932).
std::vector<std::string> Term_list_lines(const std::vector<tagEvent>& terms);
std::vector<std::string> Phase_list_lines(const std::vector<tagEvent>& phases);

// The lines of each list for `year`: the events of the 431 days from
// 1 January.
std::vector<std::string> Term_list_lines(double year);
std::vector<std::string> Phase_list_lines(double year);

// Adds to the header (the first line) which reckoning the times are of:
// 「二十四節気（従来の時刻）」 or 「二十四節気（真の時刻）」. The window and the
// terminal show the lists so.
void Mark_list_reckoning(std::vector<std::string>& lines, bool true_instants);
