// The window's named records: each is a copy of a value of the core, and
// keeps the shape the window's code has always read (the scratch tables'
// count in slot 0, slots above the count left alone, the fields a position
// routine does not write left alone).
#include <gtest/gtest.h>

#include <cstring>

#include "app/adapters/grid_records.h"
#include "app/adapters/line_records.h"
#include "app/adapters/scan_records.h"
#include "calendar/era_labels.h"
#include "calendar/kyuureki.h"
#include "events/event_tables.h"

namespace {

constexpr double kNoon2000 = 2451544.625;  // 12:00 JST, 2000-01-01

void expect_scratch(const tagScratch& table, const tagYearScan& scan) {
  ASSERT_EQ(scratch_count(table), static_cast<int>(scan.events.size()));
  for (std::size_t k = 0; k < scan.events.size(); ++k) {
    EXPECT_EQ(table.angle[k + 1], scan.events[k].angle) << k;
    EXPECT_EQ(table.jd[k + 1], scan.events[k].jd) << k;
  }
}

TEST(ScanRecords, TheScansFillTheScratchTablesTheDateAndTheObserver) {
  latitude0 = longitude0 = 0.0;
  Moon_year_koyomi1(kNoon2000, 430);
  expect_scratch(Moon_pos, Scan_Year_Phases(kNoon2000, 430));
  EXPECT_EQ(scratch_count(Moon_pos), 58);
  EXPECT_EQ(year0, 2000.0);
  EXPECT_EQ(month0, 1.0);
  EXPECT_EQ(day0, 1.0);
  EXPECT_EQ(hour0, 12.0);
  EXPECT_EQ(latitude0, 34.8);
  EXPECT_EQ(longitude0, 135.0);

  Sun_year_koyomi1(kNoon2000, 430);
  expect_scratch(Sun_pos, Scan_Year_Terms(kNoon2000, 430));
  EXPECT_EQ(scratch_count(Sun_pos), 29);
}

// The records take the fields their position routine writes; the others keep
// what they held. A term scan computes no Moon and leaves it alone.
TEST(ScanRecords, TheSunAndMoonAreThoseTheScanComputedLast) {
  Sun.mag = 7.0;
  Moon.az = 8.0;
  const tagYearScan phases = Scan_Year_Phases(kNoon2000, 430);
  Moon_year_koyomi1(kNoon2000, 430);
  ASSERT_TRUE(phases.last_sky.has_value());
  EXPECT_EQ(Moon.lam, phases.last_sky->moon.lam);
  EXPECT_EQ(Moon.ecc_anom, phases.last_sky->moon.ecc_anom);
  EXPECT_EQ(Sun.lam, phases.last_sky->sun.lam);
  EXPECT_EQ(Sun.az, phases.last_sky->sun.az);
  EXPECT_EQ(Sun.mag, 7.0);
  EXPECT_EQ(Moon.az, 8.0);

  const tagPosition moon = Moon;
  const tagYearScan terms = Scan_Year_Terms(kNoon2000, 100);
  Sun_year_koyomi1(kNoon2000, 100);
  EXPECT_EQ(Sun.lam, terms.last_sky->sun.lam);
  EXPECT_EQ(std::memcmp(&Moon, &moon, sizeof moon), 0);
}

TEST(ScanRecords, ANegativeSpanStoresCountZeroAndKeepsTheSlots) {
  Sun_year_koyomi1(kNoon2000, 430);
  const tagScratch before = Sun_pos;
  const tagPosition sun = Sun;
  Sun_year_koyomi1(kNoon2000, -1);
  EXPECT_EQ(scratch_count(Sun_pos), 0);
  for (int k = 1; k < kScratchSlots; ++k) EXPECT_EQ(Sun_pos.jd[k], before.jd[k]);
  EXPECT_EQ(std::memcmp(&Sun, &sun, sizeof sun), 0);
}

TEST(ScanRecords, TheBuildersFillTheYearTablesAndDateTheLastRecord) {
  ASSERT_EQ(Moon_year_Cal0(2001, kYearSpanDays), 59);  // 2001 has 59 phases
  const tagEvent last_of_2001 = Tsuki[58];
  const std::vector<tagEvent> phases = Phase_Event_Table(2000, kYearSpanDays).events;
  ASSERT_EQ(Moon_year_Cal0(2000, kYearSpanDays), 58);
  EXPECT_EQ(std::memcmp(Tsuki, phases.data(), phases.size() * sizeof(tagEvent)), 0);
  EXPECT_EQ(Tsuki[58].jd, last_of_2001.jd);  // beyond the count: the earlier build's
  EXPECT_EQ(year0, phases.back().year);
  EXPECT_EQ(month0, phases.back().month);
  EXPECT_EQ(day0, phases.back().day);
  EXPECT_EQ(hour0, phases.back().hour);
  EXPECT_EQ(scratch_count(Moon_pos), 58);

  EXPECT_EQ(Moon_year_Cal0(2000, -5), 0);
  EXPECT_EQ(Tsuki[57].angle, 90.0);  // still the 2000 table
  EXPECT_EQ(Sun_year_Cal0(2000, 1000), Sun_year_Cal0(2000, 800));
}

// The grid the year view fills, over what an earlier date left.
TEST(GridRecords, FillAndEmptyWorkOnTheShownGrid) {
  const int first = Kyuureki_Newyear(2023, -1);
  const int moons = Moon_year_Cal0(2023, kYearSpanDays);
  const int terms = Sun_year_Cal0(2023, kYearSpanDays);
  Year_Grid_Empty();
  Year_Grid_Fill(first, moons, terms);
  const tagYearGrid built = Year_Grid_Build(first, Phase_Event_Table(2023, kYearSpanDays).events,
                                            Term_Event_Table(2023, kYearSpanDays).events);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      ASSERT_STREQ(nichiji[c][r], built.nichiji[c][r]) << c << "," << r;
      ASSERT_EQ(day_flag[c][r], built.day_flag[c][r]) << c << "," << r;
    }
  EXPECT_STREQ(nichiji[1][1], "      庚辰 1 22●");

  Year_Grid_Clear_Days();
  EXPECT_STREQ(nichiji[0][1], "　 1");  // the labels stay
  EXPECT_STREQ(nichiji[1][1], "");
  EXPECT_EQ(day_flag[1][1], kMarkNewMoon);  // and the markers

  Year_Grid_Empty();
  for (int r = 0; r <= 13; ++r)
    for (int c = 0; c <= 31; ++c) {
      ASSERT_STREQ(nichiji[c][r], "") << c << "," << r;
      ASSERT_EQ(day_flag[c][r], kMarkNone) << c << "," << r;
    }
}

TEST(LineRecords, TheTextsAreThoseOfTheLineValue) {
  EXPECT_EQ(History_max, kKyuurekiCount);
  const tagKyuurekiDate date = Kyuureki_Search(2023, 3, 22);
  const tagWarekiLabels labels = Date_Labels(date, 2023);
  const tagYearViewLine line = Year_View_Line(2023, date, labels);
  EXPECT_EQ(Wareki_Line_Text(2023, date, labels), line.text);
  EXPECT_STREQ(m_uruu1, "閏");
  EXPECT_STREQ(m_tsuki1, line.tsuki);
  EXPECT_STREQ(m_hi1, line.hi);
  EXPECT_STREQ(m_youbi1, line.youbi);
  EXPECT_STREQ(m_rokuyou1, "友引");
  EXPECT_STREQ(m_kanshi11, line.kanshi);
  EXPECT_STREQ(m_28shuku1, line.shuku);
  EXPECT_STREQ(m_nen_kanshi, line.nen_kanshi);
}

}  // namespace
