// The window's copies of the year-view line's texts (the m_ globals) and of
// History_max, filled from the core's values.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/year_view_line.h"

// The texts of the line, rewritten by every Wareki_Line_Text.
extern char m_uruu1[10];       // "閏" in a leap month, otherwise the ideographic space
extern char m_tsuki1[10];      // lunar month
extern char m_hi1[10];         // lunar day
extern char m_youbi1[10];      // weekday
extern char m_rokuyou1[10];    // rokuyou
extern char m_kanshi11[10];    // the day's stem and branch
extern char m_28shuku1[10];    // lunar mansion
extern char m_nen_kanshi[10];  // the stem and branch of the year that names the date (Year_Name_Year)

// Copies the texts of a line into the globals above.
void Show_Year_View_Line(const tagYearViewLine& line);

// Year_View_Line, shown as above; returns the line.
std::string Wareki_Line_Text(double year, const tagKyuurekiDate& date, const tagWarekiLabels& labels,
                             const tagCalendarOptions& options = {});

// The number of month records the year view reads; it stores kKyuurekiCount
// here on every run.
extern std::int32_t History_max;
