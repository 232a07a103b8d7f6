#include "app/grid/grid_layout.h"

#include "app/adapters/grid_records.h"
#include "app/selection/selected_date.h"
#include "app/views/calendar_choice.h"

std::string Grid_Title_Text() { return Grid_Title_Text(year_g, month_g, day_g, Window_Calendar_Options()); }

const char* Grid_Calendar_Text() { return Grid_Calendar_Text(year_g, month_g, day_g, Window_Calendar_Options()); }

std::vector<tagGridText> Grid_Layout() { return Grid_Layout(Year_Grid_Shown(), year_g, month_g, day_g, Window_Calendar_Options());
}

bool Grid_Selected_Day_Frame(tagGridFrame& frame) {
  return Grid_Day_Frame(Grid_Cell_Of_Date(year_g, month_g, day_g, Window_Calendar_Options()), frame);
}
