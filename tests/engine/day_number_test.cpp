// Day numbers as the hub of the calendars: civil dates to day numbers and
// back, which dates are days at all, the proleptic Gregorian twin, and the
// JST dates of instants.
#include "engine/day_number.h"

#include <gtest/gtest.h>

#include "engine/julian_day.h"

namespace {

TEST(CivilDate, OkOnlyForDaysOfItsCalendar) {
  struct Case {
    tagCivilDate date;
    bool ok;
    CivilCalendar calendar;
  };
  const Case cases[] = {
      {{1582, 10, 4}, true, CivilCalendar::kJulian},      // the last Julian day
      {{1582, 10, 5}, false, CivilCalendar::kGregorian},  // dropped by the reform
      {{1582, 10, 14}, false, CivilCalendar::kGregorian},
      {{1582, 10, 15}, true, CivilCalendar::kGregorian},  // the first Gregorian day
      {{1500, 2, 29}, true, CivilCalendar::kJulian},      // Julian: every fourth year
      {{1700, 2, 29}, false, CivilCalendar::kGregorian},  // Gregorian: not the centuries
      {{2000, 2, 29}, true, CivilCalendar::kGregorian},   // but every fourth century
      {{-4, 2, 29}, true, CivilCalendar::kJulian},        // 5 BC, astronomical -4
      {{-1, 2, 29}, false, CivilCalendar::kJulian},
      {{2023, 4, 31}, false, CivilCalendar::kGregorian},
      {{2023, 13, 1}, false, CivilCalendar::kGregorian},
      {{2023, 0, 1}, false, CivilCalendar::kGregorian},
      {{2023, 1, 0}, false, CivilCalendar::kGregorian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
    EXPECT_EQ(c.date.ok(), c.ok);
    EXPECT_EQ(c.date.calendar(), c.calendar);
  }
}

// Every day of the almanac's years: a date that is ok comes back from its day
// number unchanged, the day numbers run on without a gap, and the engine's
// floating-point conversion agrees.
TEST(DayNumber, RoundTripsEveryDayOfTheAlmanac) {
  const DayNumber first = To_Day_Number({-666, 1, 1});
  const DayNumber last = To_Day_Number({2100, 12, 31});
  tagCivilDate previous = To_Civil_Date(first - 1);
  for (DayNumber d = first; d <= last; d = d + 1) {
    const tagCivilDate date = To_Civil_Date(d);
    ASSERT_TRUE(date.ok()) << d.value;
    ASSERT_EQ(To_Day_Number(date), d);
    ASSERT_NE(date, previous);
    ASSERT_EQ(JD(date.year, date.month, date.day, 12, 0), d.value) << d.value;
    previous = date;
  }
  // 2767 years with 692 Julian leap days, less the reform's 10 days and the
  // leap days of 1700, 1800, 1900 and 2100.
  EXPECT_EQ(last - first + 1, 365 * 2767 + 692 - 10 - 4);
}

TEST(DayNumber, DatesThatAreNotDaysRunOn) {
  EXPECT_EQ(To_Day_Number({2023, 2, 31}), To_Day_Number({2023, 3, 3}));
  EXPECT_EQ(To_Civil_Date(To_Day_Number({1582, 10, 10})), (tagCivilDate{1582, 10, 20}));
}

TEST(DayNumber, GregorianTwinsOfJulianDays) {
  EXPECT_EQ(Gregorian_Date(Day_Number(1582, 10, 4)), (tagCivilDate{1582, 10, 14}));
  EXPECT_EQ(Gregorian_Date(Day_Number(1, 1, 1)), (tagCivilDate{0, 12, 30}));
  EXPECT_EQ(Gregorian_Date(Day_Number(2024, 2, 29)), (tagCivilDate{2024, 2, 29}));
}

// The JST date of an instant changes at 15:00 UT.
TEST(DayNumber, JstDatesOfInstants) {
  const DayNumber j2000 = To_Day_Number({2000, 1, 1});
  EXPECT_EQ(Jst_Day_Of(Jst_Midnight(j2000)), j2000);
  EXPECT_EQ(Jst_Day_Of(Jst_Midnight(j2000) - 1e-6), j2000 - 1);
  EXPECT_EQ(Jst_Midnight(j2000), 2451544.125);  // 1999-12-31 15:00 UT
  EXPECT_EQ(Jst_Noon(j2000), 2451544.625);      // 03:00 UT
  EXPECT_EQ(Jst_Day_Of(Jst_Noon(j2000)), j2000);
}

}  // namespace
