// What each view of the main window last showed, so that a refresh of an
// unchanged date can leave the window as it is.
#pragma once

#include <cstdint>

// A selected date by its bits, and the widget it was shown in.
struct tagShownDate {
  std::uint64_t year = 0, month = 0, day = 0;
  const void* widget = nullptr;  // nullptr: nothing shown
  bool operator==(const tagShownDate&) const = default;
};

// The selected date (year_g, month_g, day_g) as shown in `widget`.
tagShownDate Shown_Selected_Date(const void* widget);

struct tagShownViews {
  tagShownDate terms;        // newlist_001
  tagShownDate phases;       // newlist_002
  tagShownDate line;         // newlist_000 and the m_ texts
  tagShownDate grid_filled;  // nichiji and day_flag
  tagShownDate grid_drawn;   // the drawing area
  long grid_image = -1;      // the drawing area's image version it was drawn into
};

extern tagShownViews shown_views;

// True when every view shows the selected date in the current widgets.
bool Views_Show_Selected_Date();
