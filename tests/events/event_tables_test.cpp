#include "events/event_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "events/event_names.h"

namespace {

TEST(EventTables, StartAtNoonOfNewYearsDayInJapan) {
  EXPECT_EQ(year_table_start(-666), 1477801.625);
  EXPECT_EQ(year_table_start(2000), 2451544.625);
}

TEST(EventTables, Year2000) {
  const std::vector<tagEvent> Tsuki = Phase_Event_Table(2000, kYearSpanDays).events;
  ASSERT_EQ(Tsuki.size(), 58u);
  const tagEvent& first_phase = Tsuki[0];
  EXPECT_EQ(first_phase.angle, 0.0);
  EXPECT_EQ(first_phase.year, 2000);
  EXPECT_EQ(first_phase.month, 1);
  EXPECT_EQ(first_phase.day, 7);
  EXPECT_NEAR(first_phase.hour, 3.1653, 5e-5);
  EXPECT_NEAR(first_phase.jd, 2451550.256888, 5e-7);
  EXPECT_EQ(Tsuki[57].angle, 90.0);
  EXPECT_NEAR(Tsuki[57].jd, 2451971.582351, 5e-7);

  const std::vector<tagEvent> Sekki24 = Term_Event_Table(2000, kYearSpanDays).events;
  ASSERT_EQ(Sekki24.size(), 29u);
  EXPECT_EQ(Sekki24[0].angle, 285.0);
  EXPECT_EQ(Sekki24[0].month, 1);
  EXPECT_EQ(Sekki24[0].day, 6);
  EXPECT_NEAR(Sekki24[0].hour, 9.8642, 5e-5);
  const tagEvent& last_term = Sekki24[28];
  EXPECT_EQ(last_term.angle, 345.0);
  EXPECT_EQ(last_term.year, 2001);
  EXPECT_EQ(last_term.month, 3);
  EXPECT_EQ(last_term.day, 5);
  EXPECT_NEAR(last_term.jd, 2451974.015080, 5e-7);
}

TEST(EventTables, RecordsDateTheScanInOrder) {
  const tagEventTable table = Phase_Event_Table(1234, kYearSpanDays);
  ASSERT_EQ(table.events.size(), table.scan.events.size());
  for (std::size_t i = 0; i < table.events.size(); ++i) {
    EXPECT_EQ(table.events[i].jd, table.scan.events[i].jd);
    EXPECT_EQ(table.events[i].angle, table.scan.events[i].angle);
    EXPECT_GE(table.events[i].hour, 0.0);
    EXPECT_LT(table.events[i].hour, 24.0);
  }
}

TEST(EventTables, SpanIsClippedTo800Days) {
  const std::vector<tagEvent> at_800 = Term_Event_Table(2000, 800).events;
  const std::vector<tagEvent> at_1000 = Term_Event_Table(2000, 1000).events;
  ASSERT_EQ(at_1000.size(), at_800.size());
  EXPECT_EQ(at_1000.back().jd, at_800.back().jd);
  // 801 days end on 2002-03-11: the last term is 啓蟄 of 2002.
  EXPECT_EQ(at_800.back().angle, 345.0);
  EXPECT_EQ(at_800.back().year, 2002.0);
}

// The phases of 801 days overflow the scan's 59 events; the table gets the first 59.
TEST(EventTables, LongPhaseSpansKeepTheFirst59) {
  for (int days : {800, 1000}) EXPECT_EQ(Phase_Event_Table(2000, days).events.size(), 59u) << days;
}

TEST(EventTables, ANegativeSpanHasNoRecords) { EXPECT_TRUE(Phase_Event_Table(2000, -5).events.empty()); }

TEST(EventNames, ByAngle) {
  EXPECT_EQ(Phase_name(0), "新月");
  EXPECT_EQ(Phase_name(90), "上弦");
  EXPECT_EQ(Phase_name(180), "満月");
  EXPECT_EQ(Phase_name(270), "下弦");
  const char* terms[] = {"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑",
                         "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬",
                         "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(Term_name(15 * i), terms[i]) << i;
  EXPECT_EQ(Term_name(15).size(), 4u);  // two kanji, four CP932 bytes
  EXPECT_EQ(Phase_name(360), "");
  EXPECT_EQ(Term_name(-15), "");
}

}  // namespace
