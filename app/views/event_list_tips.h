// The tool tips of the solar-term and lunar-phase lists: each event line
// tells its true instant beside the traditional one it shows.
#pragma once

// Sets the tool tip of every event line of newlist_001 and newlist_002 from
// the true instants of year_g; run right after the lists are filled.
void Show_event_list_tips();
