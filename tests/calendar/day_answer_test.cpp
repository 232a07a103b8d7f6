// The lean day answer against the year-view line: for every day the almanac
// accepts, the same lunar date, labels and names as the line the window
// shows, whose rules work on the day value in doubles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar/accepted_ranges.h"
#include "calendar/day_answer.h"
#include "calendar/tables/name_tables.h"
#include "calendar/year_view_line.h"

namespace {

std::string names(const char* stem, const char* branch) { return std::string(stem) + branch; }

// The era is the line's unless the line shows an emperor in its place.
bool same_labels(const tagDayAnswer& a, const tagWarekiLabels& labels) {
  const bool era_shown = labels.gengou[0] != '\0' && labels.gengou[0] != '(';
  const bool era = era_shown ? a.era && std::strcmp(a.era, labels.gengou) == 0 &&
                                   a.era_year == std::atoi(labels.gengou_year)
                             : a.era == nullptr;
  const bool emperor = labels.tennou[0] != '\0' ? a.emperor && std::strcmp(a.emperor, labels.tennou) == 0 &&
                                                      a.reign_year == std::atoi(labels.tennou_year)
                                                : a.emperor == nullptr;
  return era && emperor;
}

TEST(DayAnswer, EveryDayOfTheRangeNamesWhatTheYearViewLineShows) {
  const std::int32_t first = Day_Number(kYearRange.low, 1, 1);
  const std::int32_t last = Day_Number(kYearRange.high, 12, 31);
  int failures = 0;
  for (std::int32_t day = first; day <= last && failures < 5; ++day) {
    const tagDayAnswer a = Day_Answer(day);
    const tagCivilDate c = Civil_Date(day);
    const tagKyuurekiDate k = Kyuureki_Search(c.year, c.month, c.day);
    const tagWarekiLabels labels = Date_Labels(k, c.year);
    const tagYearViewLine line = Year_View_Line(c.year, k, labels);
    const std::string at = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
    bool same = a.civil.year == c.year && a.civil.month == c.month && a.civil.day == c.day &&
                a.kyuureki.index == k.index && a.kyuureki.lunar_day == k.lunar_day &&
                same_labels(a, labels) && line.youbi == std::string(week_j[a.weekday]) &&
                line.kanshi == names(_10kan[a.day_stem], _12shi[a.day_branch]) &&
                line.shuku == std::string(_28shuku[a.shuku]) &&
                line.nen_kanshi == names(_10kan[a.year_stem], _12shi[a.year_branch]);
    if (k.index >= 0) {
      same = same && line.tsuki == std::to_string(a.lunar_month) && line.hi == std::to_string(a.lunar_day) &&
             (std::strcmp(line.uruu, "閏") == 0) == a.leap && line.rokuyou == std::string(_6you[a.rokuyou]);
    } else {
      same = same && a.rokuyou == -1 && a.lunar_month == 0;
    }
    if (!same) {
      ADD_FAILURE() << "the day answer differs from the line on " << at;
      ++failures;
    }
  }
}

// Worked examples from published almanacs.
struct Known {
  int year, month, day;
  int lunar_year, lunar_month;
  bool leap;
  int lunar_day;
};

TEST(DayAnswer, LunarDatesOfPublishedDays) {
  const Known known[] = {
      {2023, 4, 19, 2023, 2, true, 29},   // 閏2月29日
      {2024, 1, 20, 2023, 12, false, 10}, // the twelfth month of the lunar year 2023
      {1582, 6, 21, 1582, 6, false, 2},   // 本能寺の変, 天正10年6月2日
      {1703, 1, 30, 1702, 12, false, 14}, // 元禄15年12月14日
      {1872, 12, 31, 1872, 12, false, 2}, // 明治5年12月2日, the old calendar's last day
  };
  for (const Known& k : known) {
    const tagDayAnswer a = Day_Answer(Day_Number(k.year, k.month, k.day));
    EXPECT_EQ(a.lunar_year, k.lunar_year) << k.year << "-" << k.month << "-" << k.day;
    EXPECT_EQ(a.lunar_month, k.lunar_month) << k.year << "-" << k.month << "-" << k.day;
    EXPECT_EQ(a.leap, k.leap) << k.year << "-" << k.month << "-" << k.day;
    EXPECT_EQ(a.lunar_day, k.lunar_day) << k.year << "-" << k.month << "-" << k.day;
  }
}

}  // namespace
