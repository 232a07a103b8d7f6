// The day's names and the year-view line, byte for byte in Shift_JIS.
#include <gtest/gtest.h>

#include <string>

#include "calendar/day_attributes.h"
#include "calendar/tables/name_tables.h"
#include "calendar/year_view_line.h"
#include "engine/julian_day.h"
#include "labels_for_date.h"

namespace {

tagYearViewLine view_line(int year, int month, int day) {
  const tagKyuurekiDate date = Kyuureki_Search(year, month, day);
  return Year_View_Line(year, date, Date_Labels(date, year));
}

std::string line_for(int year, int month, int day) { return view_line(year, month, day).text; }

double day_value(int year, int month, int day) { return JD(year, month, day, 12, 135); }

TEST(DayAttributes, J2000IsSaturdayTsuchinoeUmaInTheMansionI) {
  const double d = day_value(2000, 1, 1);  // day number 2451545
  EXPECT_STREQ(week_j[Weekday_Index(d)], "土");
  EXPECT_STREQ(_10kan[Day_Kan_Index(d)], "戊");
  EXPECT_STREQ(_12shi[Day_Shi_Index(d)], "午");
  EXPECT_STREQ(_28shuku[Shuku_Index(d)], "胃");
}

// The day rules are the day number's residues: weekday (J + 1) mod 7, stem
// (J - 1) mod 10, branch (J + 1) mod 12, mansion (J + 12) mod 28.
TEST(DayAttributes, FollowTheDayNumberAcrossTheWholeRange) {
  const long first = 1477802;  // -666-01-01
  for (long j = first; j < first + 992'500; ++j) {
    const double d = j - 0.375;
    ASSERT_EQ(Weekday_Index(d), (j + 1) % 7) << j;
    ASSERT_EQ(Day_Kan_Index(d), (j - 1) % 10) << j;
    ASSERT_EQ(Day_Shi_Index(d), (j + 1) % 12) << j;
    ASSERT_EQ(Shuku_Index(d), (j + 12) % 28) << j;  // never 28
  }
}

// Far outside the almanac's years the indices still name an entry.
TEST(DayAttributes, IndicesStayInsideTheirTables) {
  for (double year : {-5001.0, -5007.0, -12345.0}) {
    EXPECT_GE(Year_Kan_Index(year), 0);
    EXPECT_LT(Year_Kan_Index(year), 10);
    EXPECT_GE(Year_Shi_Index(year), 0);
    EXPECT_LT(Year_Shi_Index(year), 12);
  }
  EXPECT_EQ(Year_Kan_Index(-5006), 0);  // the cycle carries on below zero
  EXPECT_EQ(Weekday_Index(-2.375), 6);  // day number -2: (J + 1) mod 7
}

TEST(DayAttributes, RokuyouStartsEachMonthOneFurtherOn) {
  EXPECT_STREQ(_6you[Rokuyou_Index(1, 1)], "先勝");
  EXPECT_STREQ(_6you[Rokuyou_Index(2, 1)], "友引");  // also the leap second month
  EXPECT_STREQ(_6you[Rokuyou_Index(12, 1)], "赤口");
  EXPECT_STREQ(_6you[Rokuyou_Index(11, 25)], "大安");
}

struct YearName {
  int year;
  const char* kan;
  const char* shi;
};

class YearStemBranch : public testing::TestWithParam<YearName> {};

TEST_P(YearStemBranch, ComesFromTheCivilYear) {
  const YearName& c = GetParam();
  EXPECT_STREQ(_10kan[Year_Kan_Index(c.year)], c.kan) << c.year;
  EXPECT_STREQ(_12shi[Year_Shi_Index(c.year)], c.shi) << c.year;
}

INSTANTIATE_TEST_SUITE_P(Years, YearStemBranch,
                         testing::Values(YearName{4, "甲", "子"}, YearName{1984, "甲", "子"},
                                         YearName{2000, "庚", "辰"}, YearName{-666, "甲", "寅"},
                                         YearName{0, "庚", "申"}, YearName{2050, "庚", "午"}));

// 2000-01-01 lies in the eleventh month of lunar 1999, but from 1873 a date
// is named by its civil year: 平成12 庚辰.
TEST(WarekiLine, TheWorkedExampleOf2000_01_01) {
  const tagYearViewLine v = view_line(2000, 1, 1);
  const std::string& line = v.text;
  // Field by field: era, era year, year name, emperor, reign year, leap mark,
  // month, day, weekday, rokuyou, day name, mansion.
  const std::string expected = std::string("      平成") + " " + "  12" + "  " + " 庚辰" + " " +
                               "      明仁" + " " + "  12" + " " + " 　" + " 11" + "  " + "  25" +
                               " " + "   土" + "  " + " 大安" + " " + " 戊午" + " " + "   胃";
  EXPECT_EQ(line, expected);
  EXPECT_EQ(line.size(), 76u);
  EXPECT_STREQ(v.uruu, "\x81\x40");  // the ideographic space
  EXPECT_STREQ(v.tsuki, "11");
  EXPECT_STREQ(v.hi, "25");
  EXPECT_STREQ(v.youbi, "土");
  EXPECT_STREQ(v.rokuyou, "大安");
  EXPECT_STREQ(v.kanshi, "戊午");
  EXPECT_STREQ(v.shuku, "胃");
  EXPECT_STREQ(v.nen_kanshi, "庚辰");
}

// The leap mark, month, day and rokuyou of days around leap months. 1947's
// leap month follows the second month: 1947-03-23 to 04-20 holds no middle
// solar term (春分 03-21, 穀雨 04-21, the day the third month begins).
TEST(WarekiLine, LeapMonthsAreMarked) {
  struct Case {
    int year, month, day;
    const char* leap_mark;
    const char* lunar_month;
    const char* lunar_day;
    const char* rokuyou;
  };
  const Case cases[] = {
      {2023, 3, 22, "閏", "2", "1", "友引"},
      {1947, 3, 22, "　", "2", "30", "先勝"},
      {1947, 3, 23, "閏", "2", "1", "友引"},
      {1947, 4, 20, "閏", "2", "29", "赤口"},
      {1947, 4, 21, "　", "3", "1", "先負"},
      {1947, 5, 20, "　", "4", "1", "仏滅"},
  };
  for (const Case& c : cases) {
    const tagYearViewLine v = view_line(c.year, c.month, c.day);
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_STREQ(v.uruu, c.leap_mark);
    EXPECT_STREQ(v.tsuki, c.lunar_month);
    EXPECT_STREQ(v.hi, c.lunar_day);
    EXPECT_STREQ(v.rokuyou, c.rokuyou);
  }
}

TEST(WarekiLine, NewYearsDayOf2024) {
  const tagYearViewLine v = view_line(2024, 2, 10);
  const std::string& line = v.text;
  EXPECT_STREQ(v.rokuyou, "先勝");
  EXPECT_STREQ(v.kanshi, "甲辰");
  EXPECT_STREQ(v.nen_kanshi, "甲辰");
  EXPECT_EQ(line.size(), 76u);
}

// Tennou3's 16-byte name overflows the era field and is printed whole; the
// emperor field holds the bare name, which fits its ten bytes.
TEST(WarekiLine, TheLongestLineIs82Bytes) {
  const std::string line = line_for(-666, 3, 1);
  const std::string name = "(神武即位前天皇)";
  EXPECT_EQ(line.size(), 82u);
  EXPECT_EQ(line.substr(0, 16), name);
  EXPECT_EQ(line.substr(16, 7), "    1  ");
  EXPECT_EQ(line.substr(23, 5), " 甲寅");
  EXPECT_EQ(line.substr(28, 1 + 10), " 神武即位前");
  EXPECT_EQ(line.substr(39, 5), "    1");
}

TEST(WarekiLine, EmptyLabelsLeaveTheirWidthsInSpaces) {
  // 2101-01-30 lies in the table's last month, whose year no table names.
  const std::string line = line_for(2101, 1, 30);
  EXPECT_EQ(line.substr(0, 18), std::string(18, ' '));
  EXPECT_EQ(line.substr(18, 4), "辛酉");
  EXPECT_EQ(line.substr(22, 18), std::string(18, ' '));
  EXPECT_EQ(line.substr(40, 2), "　");
  EXPECT_EQ(line.size(), 76u);
}

TEST(WarekiLine, ReiwaFromItsFirstDay) {
  EXPECT_EQ(line_for(2019, 5, 1).substr(0, 38), "      令和    1   己亥       今上    1");
  EXPECT_EQ(line_for(2019, 4, 30).substr(0, 38), "      平成   31   己亥       明仁   31");
  EXPECT_EQ(line_for(2041, 6, 1).substr(0, 38), "      令和   23   辛酉       今上   23");
}

// Before the month table there is no lunar month: the line keeps its era,
// emperor and the day's names, with the lunar fields blank.
TEST(WarekiLine, BeforeTheMonthTableTheLunarFieldsAreBlank) {
  const tagYearViewLine v = view_line(-666, 1, 1);
  const std::string& line = v.text;
  const double d = day_value(-666, 1, 1);
  const std::string name = "(神武即位前天皇)";
  // Blank fields keep their widths: "%3s%3s" of the leap mark and month,
  // "%4s" of the day and "%5s" of the rokuyou.
  const std::string expected = name + " " + "   1" + "  " + " 甲寅" + " " + "神武即位前" + " " + "   1" + " " +
                               "   " + "   " + "  " + "    " + " " + "   " + week_j[Weekday_Index(d)] +
                               "  " + "     " + " " + " " + _10kan[Day_Kan_Index(d)] +
                               _12shi[Day_Shi_Index(d)] + " " + "   " + _28shuku[Shuku_Index(d)];
  EXPECT_EQ(line, expected);
  EXPECT_EQ(line.size(), 82u);
  EXPECT_STREQ(v.uruu, "");
  EXPECT_STREQ(v.tsuki, "");
  EXPECT_STREQ(v.hi, "");
  EXPECT_STREQ(v.rokuyou, "");
}

// A day past the end of February reads as the day it runs on to.
TEST(WarekiLine, FebruaryThirtyFirstIsTheThirdOfMarch) {
  EXPECT_EQ(line_for(2033, 2, 31), line_for(2033, 3, 3));
  EXPECT_STREQ(view_line(2033, 2, 31).tsuki, "2");
  EXPECT_STREQ(view_line(2033, 2, 31).hi, "3");
  EXPECT_EQ(line_for(2023, 2, 31), line_for(2023, 3, 3));
  EXPECT_STREQ(view_line(2023, 2, 31).hi, "12");
}

}  // namespace
