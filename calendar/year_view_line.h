// The year-view line: era and its year, the year's stem and branch, emperor
// and reign year, the lunar month (with leap mark) and day, weekday, rokuyou,
// the day's stem and branch and its lunar mansion. Shift_JIS throughout.
#pragma once

#include <string>

#include "calendar/era_labels.h"
#include "calendar/kyuureki.h"

// Heads the columns of the year-view line (78 bytes).
extern const char* const kYearViewHeader;

// The line's texts as one value.
struct tagYearViewLine {
  char uruu[10];        // "閏" in a leap month, otherwise the ideographic space
  char tsuki[10];       // lunar month
  char hi[10];          // lunar day
  char youbi[10];       // weekday
  char rokuyou[10];     // rokuyou
  char kanshi[10];      // the day's stem and branch
  char shuku[10];       // lunar mansion
  char nen_kanshi[10];  // the civil year's stem and branch
  std::string text;     // the whole line
};

// The line for the selected civil year `year` and the date found by
// Kyuureki_Search. A date with no containing month leaves the leap mark,
// lunar month, lunar day and rokuyou blank.
tagYearViewLine Year_View_Line(double year, const tagKyuurekiDate& date, const tagWarekiLabels& labels,
                               const tagCalendarOptions& options = {});

// The texts of the line, rewritten by every Wareki_Line_Text.
extern char m_uruu1[10];       // "閏" in a leap month, otherwise the ideographic space
extern char m_tsuki1[10];      // lunar month
extern char m_hi1[10];         // lunar day
extern char m_youbi1[10];      // weekday
extern char m_rokuyou1[10];    // rokuyou
extern char m_kanshi11[10];    // the day's stem and branch
extern char m_28shuku1[10];    // lunar mansion
extern char m_nen_kanshi[10];  // the stem and branch of the year that names the date (Year_Name_Year)

// Copies the texts of Year_View_Line into the globals above and returns the line.
std::string Wareki_Line_Text(double year, const tagKyuurekiDate& date, const tagWarekiLabels& labels,
                             const tagCalendarOptions& options = {});
