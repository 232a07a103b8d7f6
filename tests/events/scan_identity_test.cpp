// Every accepted year's phase and term tables against the plain scan of
// plain_scan.h, bit for bit: counts, target angles, Julian days, the dated
// records, and the Sun and Moon positions each scan computed last.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calendar/accepted_ranges.h"
#include "engine/julian_day.h"
#include "events/event_tables.h"
#include "events/plain_scan.h"
#include "events/year_scan.h"

namespace {

constexpr int kFirstAcceptedYear = -666;
constexpr int kLastAcceptedYear = kYearRange.high;

std::vector<PlainEvent> events_of(const tagYearScan& scan) {
  std::vector<PlainEvent> out;
  for (const tagScanEvent& e : scan.events) out.push_back({e.angle, e.jd});
  return out;
}

tagEvent dated(const PlainEvent& e) {
  tagEvent record{};
  Calendar(e.jd, &record.year, &record.month, &record.day, &record.hour, 1, 135.0);
  record.jd = e.jd;
  record.angle = e.angle;
  return record;
}

// Both absent, or the same bits in the angle and every field of both records.
bool same_sky(const std::optional<tagScanSky>& a, const std::optional<tagScanSky>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof *a) == 0;
}

// Builds `year`'s table with `build`, then scans plainly; both must agree in
// every bit, and end on the same positions.
void expect_identical(int year, tagEventTable (*build)(double, int), const PlainRule& rule) {
  const tagEventTable table = build(year, kYearSpanDays);
  const PlainScan plain = plain_year_scan(rule, year, kYearSpanDays);
  ASSERT_EQ(events_of(table.scan), plain.events) << year;
  ASSERT_EQ(table.events.size(), plain.events.size()) << year;
  for (std::size_t k = 0; k < table.events.size(); ++k) {
    const tagEvent expected = dated(plain.events[k]);
    ASSERT_EQ(std::memcmp(&table.events[k], &expected, sizeof expected), 0) << year << " record " << k;
  }
  ASSERT_TRUE(same_sky(table.scan.last_sky, plain.last_sky)) << year;
}

TEST(ScanIdentity, EveryAcceptedYearMatchesThePlainScan) {
  for (int year = kFirstAcceptedYear; year <= kLastAcceptedYear; ++year) {
    expect_identical(year, Phase_Event_Table, kPlainPhases);
    expect_identical(year, Term_Event_Table, kPlainTerms);
    if (HasFatalFailure()) return;
  }
}

// The short spans the lists never use: the scan ends inside a run of days it
// skips, or on a day it searches.
TEST(ScanIdentity, ShortAndLongSpansMatchThePlainScan) {
  for (const double days : {0.0, 1.0, 2.5, 6.0, 13.0, 19.5, 100.0, 800.0}) {
    for (const int year : {-666, 1582, 2000}) {
      const double start = JD(year, 1, 1, 12, 135.0);
      const tagYearScan phases = Scan_Year_Phases(start, days);
      const PlainScan plain_phases = plain_year_scan(kPlainPhases, year, days);
      ASSERT_EQ(events_of(phases), plain_phases.events) << year << " " << days;
      EXPECT_TRUE(same_sky(phases.last_sky, plain_phases.last_sky)) << year << " " << days;

      const tagYearScan terms = Scan_Year_Terms(start, days);
      const PlainScan plain_terms = plain_year_scan(kPlainTerms, year, days);
      ASSERT_EQ(events_of(terms), plain_terms.events) << year << " " << days;
      EXPECT_TRUE(same_sky(terms.last_sky, plain_terms.last_sky)) << year << " " << days;
    }
  }
}

// A negative span scans nothing and computes no position.
TEST(ScanIdentity, ANegativeSpanEvaluatesNothing) {
  const double start = JD(2000, 1, 1, 12, 135.0);
  for (const tagYearScan& scan : {Scan_Year_Phases(start, -1), Scan_Year_Terms(start, -0.5)}) {
    EXPECT_TRUE(scan.events.empty());
    EXPECT_FALSE(scan.last_sky.has_value());
    EXPECT_EQ(scan.year, 2000);
  }
  EXPECT_FALSE(plain_year_scan(kPlainPhases, 2000, -1).last_sky.has_value());
}

}  // namespace
