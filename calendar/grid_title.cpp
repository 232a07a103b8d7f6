#include "calendar/grid_title.h"

#include <cstdio>

#include "calendar/grid_cell.h"

std::string Grid_Title_Text(double year, double month, double day, const tagCalendarOptions& options) {
  const tagGridYearSpan s = Grid_Year_Span(year, month, day, options);
  char text[128];
  if (!s.known) std::snprintf(text, sizeof text, "%.0f年", year);
  else
    std::snprintf(text, sizeof text, "旧暦%d年（%d年%d月%d日～%d年%d月%d日）", s.lunar_year, s.first.year,
                  s.first.month, s.first.day, s.last.year, s.last.month, s.last.day);
  return text;
}

const char* Grid_Calendar_Text(double year, double month, double day, const tagCalendarOptions& options) {
  const tagGridYearSpan s = Grid_Year_Span(year, month, day, options);
  return (s.known ? s.lunar_year : year) > 1582 ? "グレゴリオ暦" : "ユリウス暦";
}
