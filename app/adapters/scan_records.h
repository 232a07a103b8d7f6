// The window's copies of what the phase and term scans found: the scratch
// tables, the scratch civil date, the Sun and Moon records and the observer,
// and the year tables Tsuki and Sekki24. The core keeps none of these; the
// window fills them from the values of the scans and reads them for nothing
// it shows.
#pragma once

#include "engine/position.h"
#include "events/event_tables.h"
#include "events/year_scan.h"

// Events of one scan in time order from slot 1. Slot 0 of the angle row
// carries the event count as a 32-bit integer; slot 0 of the JD row carries
// nothing. Slots above the count keep what an earlier scan left.
inline constexpr int kScratchSlots = kScanMaxEvents + 1;

struct tagScratch {
  double angle[kScratchSlots];  // target angle of each event, degrees
  double jd[kScratchSlots];     // Julian day of each event
};

int scratch_count(const tagScratch& table);
void set_scratch_count(tagScratch& table, int count);

extern tagScratch Moon_pos;  // lunar phases
extern tagScratch Sun_pos;   // solar terms

// The scratch civil date: the scan's year, 1 January and its start hour, or
// after a table's build the date of its last record.
extern double year0;
extern double month0;
extern double day0;
extern double hour0;

// The Sun and the Moon as the last scan computed them, and its observer.
extern tagPosition Sun;
extern tagPosition Moon;
extern double latitude0;
extern double longitude0;

// Valid records are 0 to count - 1 of the last table shown; the rest keep
// what an earlier one left.
extern tagEvent Tsuki[kEventTableSize];
extern tagEvent Sekki24[kEventTableSize];

// Copies a scan into the scratch table, the scratch date and the records.
void Show_Phase_Scan(const tagYearScan& scan);
void Show_Term_Scan(const tagYearScan& scan);

// Copies a table and its scan: the scan as above, the records into Tsuki or
// Sekki24, the scratch date onto the last record. Returns the record count.
int Show_Phase_Table(const std::vector<tagEvent>& events, const tagYearScan& scan);
int Show_Term_Table(const std::vector<tagEvent>& events, const tagYearScan& scan);

// The scans and builders under their own names, each filling the records
// above from the core's value.
void Moon_year_koyomi1(double jd_start, double days);
void Sun_year_koyomi1(double jd_start, double days);
int Moon_year_Cal0(double year, int days);
int Sun_year_Cal0(double year, int days);
