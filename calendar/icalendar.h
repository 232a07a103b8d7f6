// A civil year's almanac as an iCalendar file (RFC 5545) that calendar
// programs import: the holidays and 雑節 (and, when asked, the 選日) as
// all-day events, the true solar terms and phases and the eclipses as timed
// events in UTC.
//
// iCalendar counts days in the proleptic Gregorian calendar, so a date of the
// almanac's Julian years is written as its Gregorian twin. It has no year 0:
// the file refuses civil years before 1, and in year 1 it leaves out the few
// instants that fall before 0001-01-01 Gregorian (Julian 1 January and 2 January).
//
// Every event has a UID that the same event keeps from one run to the next:
// the date and the name for all-day events, the year, the name and its count
// within the year for timed ones (which is how calendar programs recognise an
// event again after a new export). Lines end in CRLF and fold at 75 octets,
// never inside a UTF-8 character.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/annotations.h"
#include "calendar/holidays.h"
#include "calendar/zassetsu.h"

// A true instant of a solar term or phase.
struct tagTrueInstant {
  const char* name;  // Shift_JIS, e.g. 春分, 新月
  double jd_ut;      // Julian day, UT
};

struct tagIcalendarYear {
  int year;                            // the civil year
  std::vector<tagHoliday> holidays;    // all-day
  std::vector<tagZassetsu> zassetsu;   // all-day
  std::vector<tagTrueInstant> terms;   // timed; those outside the civil year (JST) are left out
  std::vector<tagTrueInstant> phases;  // timed; likewise
  double created_jd_ut;                // DTSTAMP of every event
  std::vector<tagTrueInstant> eclipses;  // timed (calendar/eclipse_text.h); likewise
  std::vector<tagAnnotatedDay> senjitsu = {};  // all-day, the 選日 (calendar/annotations.h); none unless asked
};

// The file's text, or nothing for a year before 1.
std::optional<std::string> Year_Icalendar(const tagIcalendarYear& year);

// One content line folded to lines of at most 75 octets, each ended by CRLF.
std::string Fold_Icalendar_Line(const std::string& line);
