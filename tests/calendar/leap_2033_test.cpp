// The three readings of 2033-34: the month line, the lunar year, the grid and
// the conversion each follow the reading they are given.
#include <gtest/gtest.h>

#include <string>

#include "calendar/almanac.h"
#include "calendar/date_conversion.h"
#include "calendar/date_text.h"
#include "calendar/date_years.h"
#include "calendar/kyuureki.h"
#include "calendar/year_view_line.h"

namespace {

constexpr tagCalendarOptions kSeventh{Leap2033::kSeventh};
constexpr tagCalendarOptions kEleventh{Leap2033::kEleventh};
constexpr tagCalendarOptions kFirst{Leap2033::kFirstOf2034};

struct MonthCase {
  int year, month, day;
  tagCalendarOptions options;
  int lunar_year;
  const char* leap_mark;
  const char* lunar_month;
  const char* rokuyou;
};

TEST(Leap2033, TheLineAndTheLunarYearFollowTheReading) {
  const MonthCase cases[] = {
      // Before and after the run every reading agrees.
      {2033, 7, 26, kEleventh, 2033, "　", "7", "先勝"},
      {2034, 3, 20, kFirst, 2034, "　", "2", "友引"},
      {2033, 8, 25, kSeventh, 2033, "閏", "7", "先勝"},
      {2033, 8, 25, kEleventh, 2033, "　", "8", "友引"},
      {2033, 8, 25, kFirst, 2033, "　", "8", "友引"},
      {2033, 12, 22, kSeventh, 2033, "　", "11", "大安"},
      {2033, 12, 22, kEleventh, 2033, "閏", "11", "大安"},
      {2033, 12, 22, kFirst, 2033, "　", "12", "赤口"},
      {2034, 1, 20, kSeventh, 2033, "　", "12", "赤口"},
      {2034, 1, 20, kFirst, 2034, "　", "1", "先勝"},  // the New Year of 2034 comes a month early
      {2034, 2, 19, kEleventh, 2034, "　", "1", "先勝"},
      {2034, 2, 19, kFirst, 2034, "閏", "1", "先勝"},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " reading "
                                    << Leap_2033_Number(c.options.leap_2033));
    const tagKyuurekiDate date = Kyuureki_Search(c.year, c.month, c.day);
    ASSERT_GE(date.index, 0);
    EXPECT_EQ(Lunar_Year(date, c.year, c.options), c.lunar_year);
    const tagYearViewLine line = Year_View_Line(c.year, date, tagWarekiLabels{}, c.options);
    EXPECT_STREQ(line.uruu, c.leap_mark);
    EXPECT_STREQ(line.tsuki, c.lunar_month);
    EXPECT_STREQ(line.rokuyou, c.rokuyou);
  }
}

// The lunar year 2033 has thirteen months but under 閏1月 of 2034, which
// gives 2034 thirteen instead.
TEST(Leap2033, EachReadingCountsItsOwnMonths) {
  struct Case {
    tagCalendarOptions options;
    int months_2033, months_2034;
  };
  const auto months = [](int year, const tagCalendarOptions& options) {
    const int first = Kyuureki_Newyear(year, -1, options);
    const int next = Kyuureki_Newyear(year + 1, -1, options);
    return next - first;
  };
  for (const Case& c : {Case{kSeventh, 13, 12}, Case{kEleventh, 13, 12}, Case{kFirst, 12, 13}}) {
    EXPECT_EQ(months(2033, c.options), c.months_2033) << Leap_2033_Number(c.options.leap_2033);
    EXPECT_EQ(months(2034, c.options), c.months_2034) << Leap_2033_Number(c.options.leap_2033);
  }
  // Outside the run the readings are the table.
  for (int index : {0, 33388, 33396, kKyuurekiCount - 1}) {
    const tagKyuureki m = Kyuureki_Month(index, kFirst);
    EXPECT_EQ(m.lunar_month, Kyuureki[index].lunar_month) << index;
    EXPECT_EQ(m.month_flag, Kyuureki[index].month_flag) << index;
  }
}

TEST(Leap2033, ConversionKnowsOnlyTheChosenLeapMonth) {
  struct Case {
    const char8_t* text;
    tagCalendarOptions options;
    const char* civil;     // empty: refused
    int leap_month_named;  // of a kNoSuchLeapMonth refusal
  };
  const Case cases[] = {
      {u8"旧暦2033年閏11月1日", kEleventh, "2033-12-22", 0},
      {u8"旧暦2033年閏11月1日", kSeventh, "", 7},
      {u8"旧暦2033年閏11月1日", kFirst, "", 0},
      {u8"旧暦2033年閏7月1日", kSeventh, "2033-08-25", 0},
      {u8"旧暦2033年閏7月1日", kEleventh, "", 11},
      {u8"旧暦2034年閏1月1日", kFirst, "2034-02-19", 0},
      {u8"旧暦2034年閏1月1日", kSeventh, "", 0},
      {u8"旧暦2034年1月1日", kSeventh, "2034-02-19", 0},
      {u8"旧暦2034年1月1日", kFirst, "2034-01-20", 0},
      {u8"旧暦2033年12月1日", kFirst, "2033-12-22", 0},
      {u8"旧暦2033年12月1日", kEleventh, "2034-01-20", 0},
  };
  for (const Case& c : cases) {
    const std::string text(reinterpret_cast<const char*>(c.text));
    SCOPED_TRACE(testing::Message() << "reading " << Leap_2033_Number(c.options.leap_2033));
    const tagDateConversion conversion = Convert_Date_Text_Utf8(text, c.options);
    if (*c.civil == '\0') {
      EXPECT_EQ(conversion.refusal, DateRefusal::kNoSuchLeapMonth);
      EXPECT_EQ(conversion.limit, c.leap_month_named);
      continue;
    }
    ASSERT_EQ(conversion.refusal, DateRefusal::kNone);
    char civil[16];
    std::snprintf(civil, sizeof civil, "%04d-%02d-%02d", conversion.civil.year, conversion.civil.month,
                  conversion.civil.day);
    EXPECT_STREQ(civil, c.civil);
    // And back: the civil date reads as the written one in the same reading.
    const tagOldCalendarDate old = Old_Calendar_Date(conversion.civil, c.options);
    EXPECT_EQ(old.leap, conversion.written.leap);
    EXPECT_EQ(old.month, conversion.written.month);
    EXPECT_EQ(old.lunar_year, conversion.written.year);
  }
}

// The almanac keeps grids of recent years: one kept for a reading must not
// answer for another.
TEST(Leap2033, TheAlmanacsGridFollowsTheReading) {
  const tagAlmanac seventh = Almanac_For_Date(2033, 12, 25, kSeventh);
  const tagAlmanac eleventh = Almanac_For_Date(2033, 12, 25, kEleventh);
  const tagAlmanac first = Almanac_For_Date(2033, 12, 25, kFirst);
  // Row 8 is the month from 2033-08-25, row 12 the month from 2033-12-22,
  // which holds the date.
  EXPECT_EQ(std::string(seventh.grid->nichiji[0][8]), "閏 7");
  EXPECT_EQ(std::string(eleventh.grid->nichiji[0][8]), "　 8");
  EXPECT_EQ(std::string(eleventh.grid->nichiji[0][12]), "閏11");
  EXPECT_EQ(std::string(eleventh.grid->nichiji[0][13]), "　12");
  EXPECT_EQ(std::string(first.grid->nichiji[0][12]), "　12");
  EXPECT_EQ(std::string(first.grid->nichiji[0][13]), "");  // twelve months
  for (const tagAlmanac* a : {&seventh, &eleventh, &first}) {
    EXPECT_EQ(a->cell.row, 12);
    EXPECT_EQ(a->cell.column, 4);
  }
  EXPECT_EQ(Almanac_For_Date(2034, 2, 1, kFirst).view_year, 2034);
  EXPECT_EQ(Almanac_For_Date(2034, 2, 1, kSeventh).view_year, 2033);
  EXPECT_EQ(eleventh.options, kEleventh);
}

TEST(Leap2033, ReadingsAreNamedByTheirMonth) {
  EXPECT_EQ(Leap_2033_From_Text("7"), Leap2033::kSeventh);
  EXPECT_EQ(Leap_2033_From_Text("11"), Leap2033::kEleventh);
  EXPECT_EQ(Leap_2033_From_Text("1"), Leap2033::kFirstOf2034);
  for (const char* other : {"", "2", "07", "8", "11 ", "one", "-1"}) EXPECT_FALSE(Leap_2033_From_Text(other)) << other;
}

}  // namespace
