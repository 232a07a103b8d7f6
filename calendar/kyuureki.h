// From a civil date to the old lunisolar calendar: the month that holds the
// date, the day of that month, the first month of a lunar year, month lengths.
#pragma once

#include "calendar/calendar_options.h"
#include "calendar/tables/kyuureki_table.h"

// Where a civil date falls in the month table.
struct tagKyuurekiDate {
  int index;         // of the containing month in Kyuureki; -1 when none holds the date
  int lunar_day;     // 1 to 30; 0 when there is no containing month
  double day_value;  // Julian day of 12:00 JST on the date (always set)
};

// Each lookup reads the first `records` months of the table (all by default,
// never more than the table holds): the month table as far as it is known.

// Finds the month holding the civil date (whole numbers; a day past the end
// of its month runs on into the next). Dates before -666-02-06 and after the
// last month read have no containing month.
tagKyuurekiDate Kyuureki_Search(double year, double month, double day, int records = kKyuurekiCount);

// The month at `index` (0 to kKyuurekiCount - 1) as `options` read it: the
// table's record, except in the months 2033-08-25 to 2034-02-19, whose
// numbers, leap flags and New Year follow the chosen reading of 2033.
tagKyuureki Kyuureki_Month(int index, const tagCalendarOptions& options);

// Index of the first month (lunar_month 1) of the lunar year that begins in
// civil year `view_year`; `fallback` (the containing month) if there is none.
int Kyuureki_Newyear(int view_year, int fallback, const tagCalendarOptions& options = {},
                     int records = kKyuurekiCount);

// Days in the month at `index`: 29 or 30. The last month read has no
// successor and counts 30. An index outside those months has no month: 0.
int Kyuureki_Month_Length(int index, int records = kKyuurekiCount);

// The view year of a date: the civil year in which its containing month
// begins (2024-01-05, in the month begun 2023-12-13, has view year 2023). A
// date with no containing month stands for itself: its own civil year.
int Kyuureki_View_Year(const tagKyuurekiDate& date, double year);
