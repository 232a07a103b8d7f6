// The era and emperor of a year of the year view, with the year of each.
#pragma once

#include <string>

#include "calendar/kyuureki.h"
#include "calendar/tables/history_table.h"

// Four Shift_JIS texts, empty when neither table knows the year.
struct tagWarekiLabels {
  char gengou[64];       // era, or (emperor 天皇) where there is no era
  char gengou_year[64];  // year of the era
  char tennou[64];       // emperor, without title or parentheses
  char tennou_year[64];  // year of the reign
};

// The History_table record of `year` in force on the day `day_value` (the
// second of a doubled year once its change has come), or null when the table
// has no such year.
const tagHistory* History_Record(int year, double day_value);

// The emperor before 507 reigning in `year` (Tennou3), or null.
const tagTennou* Early_Emperor(double year);

// The emperor's bare name from a Tennou3 name: "(応神天皇)" gives "応神",
// "(神功皇后)" gives "神功皇后", as History_table writes its emperors.
std::string Bare_Emperor_Name(const char* name);

// Labels for `view_year` (the civil year in which the date's lunar month
// begins) from History_table, 507 to 2041. In a year with two records the
// second holds from the day of the change, judged by `day_value` (the date's
// Julian day at 12:00 JST). Years before 507 fall back to the emperors of
// Tennou3 by the selected civil year `year`.
tagWarekiLabels History_Search(int view_year, double year, double day_value);

// The labels of a date: History_Search by the year that names it (its lunar
// year before 1873-01-01, its civil year from then on, see Naming_Year), with
// `year`, the selected civil year, for the emperors before 507.
tagWarekiLabels Date_Labels(const tagKyuurekiDate& date, double year);

// The year whose stem and branch name the date: the year that names it when
// History_table has that year (2000-01-01: 2000 庚辰; 1867-01-20: 1866 丙寅),
// otherwise the selected civil year `year`, as the emperors before 507 are.
double Year_Name_Year(const tagKyuurekiDate& date, double year);
