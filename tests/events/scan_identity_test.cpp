// Every accepted year's phase and term tables against the plain scan of
// plain_scan.h, bit for bit: counts, target angles, Julian days, the dated
// records, and the Sun and Moon records the scans leave behind.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calendar/accepted_ranges.h"
#include "engine/julian_day.h"
#include "engine/position.h"
#include "events/event_tables.h"
#include "events/plain_scan.h"
#include "events/scratch.h"
#include "events/year_scan.h"

namespace {

constexpr int kFirstAcceptedYear = -666;
constexpr int kLastAcceptedYear = kYearRange.high;

std::vector<PlainEvent> events_of(const tagScratch& table) {
  std::vector<PlainEvent> out;
  for (int k = 1; k <= scratch_count(table); ++k) out.push_back({table.angle[k], table.jd[k]});
  return out;
}

tagEvent dated(const PlainEvent& e) {
  tagEvent record{};
  Calendar(e.jd, &record.year, &record.month, &record.day, &record.hour, 1, 135.0);
  record.jd = e.jd;
  record.angle = e.angle;
  return record;
}

bool same_bits(const tagPosition& a, const tagPosition& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Builds `year`'s table with `build`, then scans plainly; both must agree in
// every bit, and leave the same position records.
void expect_identical(int year, int (*build)(double, int), const tagScratch& scratch, const tagEvent* table,
                      const PlainRule& rule) {
  const int count = build(year, kYearSpanDays);
  const std::vector<PlainEvent> found = events_of(scratch);
  const tagPosition sun = Sun;
  const tagPosition moon = Moon;

  const std::vector<PlainEvent> plain = plain_year_scan(rule, year, kYearSpanDays);
  ASSERT_EQ(found, plain) << year;
  ASSERT_EQ(count, static_cast<int>(plain.size())) << year;
  for (int k = 0; k < count; ++k) {
    const tagEvent expected = dated(plain[k]);
    ASSERT_EQ(std::memcmp(&table[k], &expected, sizeof expected), 0) << year << " record " << k;
  }
  ASSERT_TRUE(same_bits(Sun, sun)) << year;
  ASSERT_TRUE(same_bits(Moon, moon)) << year;
}

TEST(ScanIdentity, EveryAcceptedYearMatchesThePlainScan) {
  for (int year = kFirstAcceptedYear; year <= kLastAcceptedYear; ++year) {
    expect_identical(year, Moon_year_Cal0, Moon_pos, Tsuki, kPlainPhases);
    expect_identical(year, Sun_year_Cal0, Sun_pos, Sekki24, kPlainTerms);
    if (HasFatalFailure()) return;
  }
}

// The short spans the lists never use: the scan ends inside a run of days it
// skips, or on a day it searches.
TEST(ScanIdentity, ShortAndLongSpansMatchThePlainScan) {
  for (const double days : {0.0, 1.0, 2.5, 6.0, 13.0, 19.5, 100.0, 800.0}) {
    for (const int year : {-666, 1582, 2000}) {
      const double start = JD(year, 1, 1, 12, 135.0);
      Moon_year_koyomi1(start, days);
      const tagPosition sun = Sun;
      const tagPosition moon = Moon;
      const std::vector<PlainEvent> phases = events_of(Moon_pos);
      ASSERT_EQ(phases, plain_year_scan(kPlainPhases, year, days)) << year << " " << days;
      EXPECT_TRUE(same_bits(Sun, sun)) << year << " " << days;
      EXPECT_TRUE(same_bits(Moon, moon)) << year << " " << days;

      Sun_year_koyomi1(start, days);
      const tagPosition sun_of_terms = Sun;
      ASSERT_EQ(events_of(Sun_pos), plain_year_scan(kPlainTerms, year, days)) << year << " " << days;
      EXPECT_TRUE(same_bits(Sun, sun_of_terms)) << year << " " << days;
    }
  }
}

}  // namespace
