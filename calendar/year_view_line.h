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
