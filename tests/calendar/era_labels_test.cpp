// Era and emperor labels of the year view.
#include <gtest/gtest.h>

#include "calendar/era_labels.h"
#include "engine/julian_day.h"
#include "labels_for_date.h"

namespace {

struct LabelCase {
  int year, month, day;  // selected date
  const char* gengou;
  const char* gengou_year;
  const char* tennou;
  const char* tennou_year;
};

class EraLabelCase : public testing::TestWithParam<LabelCase> {};

TEST_P(EraLabelCase, NamesTheEraAndEmperor) {
  const LabelCase& c = GetParam();
  const tagWarekiLabels labels = Labels_For_Date(c.year, c.month, c.day);
  EXPECT_STREQ(labels.gengou, c.gengou);
  EXPECT_STREQ(labels.gengou_year, c.gengou_year);
  EXPECT_STREQ(labels.tennou, c.tennou);
  EXPECT_STREQ(labels.tennou_year, c.tennou_year);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, EraLabelCase,
    testing::Values(
        LabelCase{645, 8, 1, "大化", "1", "孝徳", "1"},
        LabelCase{507, 6, 1, "(継体天皇)", "1", "継体", "1"},  // a year without an era
        // Years before 507 take the emperor of the date's lunar year from
        // Tennou3, counted from his first year with "%3d"; the era column
        // shows the name in parentheses, the emperor column the bare name.
        LabelCase{300, 6, 1, "(応神天皇)", " 31", "応神", " 31"},
        // 299-12-31 and 300-01-01 lie in one lunar month of lunar 299: one
        // reign year, as the conversion counts it.
        LabelCase{299, 12, 31, "(応神天皇)", " 30", "応神", " 30"},
        LabelCase{300, 1, 1, "(応神天皇)", " 30", "応神", " 30"},
        LabelCase{-666, 3, 1, "(神武即位前天皇)", "  1", "神武即位前", "  1"},
        LabelCase{-666, 1, 1, "(神武即位前天皇)", "  1", "神武即位前", "  1"},  // before the month table
        LabelCase{201, 6, 1, "(神功皇后)", "  1", "神功皇后", "  1"},
        // 507-01-05 lies in lunar 506, which History_table does not hold:
        // the emperor of that lunar year, 武烈 in his 8th.
        LabelCase{507, 1, 5, "(武烈天皇)", "  8", "武烈", "  8"},
        LabelCase{1330, 6, 1, "元徳", "2", "後醍醐", "13"},  // the southern line, not the northern run
        LabelCase{1999, 6, 1, "平成", "11", "明仁", "11"},
        LabelCase{2018, 12, 1, "平成", "30", "明仁", "30"},
        LabelCase{2041, 6, 1, "令和", "23", "今上", "23"},
        LabelCase{2045, 5, 5, "令和", "27", "今上", "27"},
        LabelCase{2050, 12, 31, "令和", "32", "今上", "32"},
        LabelCase{2100, 12, 31, "令和", "82", "今上", "82"}));  // 令和 runs on

// Up to 1872 a date is named by its lunar year, the year of the latest first
// month at or before it; from 1873-01-01, when Japan took up the Gregorian
// calendar, by its civil year.
INSTANTIATE_TEST_SUITE_P(
    NamingYear, EraLabelCase,
    testing::Values(
        LabelCase{1703, 1, 30, "元禄", "15", "東山", "16"},  // 元禄15年12月14日, lunar 1702
        LabelCase{1867, 1, 20, "慶応", "2", "孝明", "21"},    // 慶応2年12月, lunar 1866
        LabelCase{1872, 12, 31, "明治", "5", "明治", "5"},    // 明治5年12月2日, the last lunar day
        LabelCase{1873, 1, 1, "明治", "6", "明治", "6"},
        LabelCase{2000, 1, 1, "平成", "12", "明仁", "12"},    // in a month begun 1999-12-08
        LabelCase{2023, 1, 10, "令和", "5", "今上", "5"},
        LabelCase{2024, 1, 20, "令和", "6", "今上", "6"},
        LabelCase{1989, 1, 5, "昭和", "64", "昭和", "64"},    // in a month begun in 1988
        LabelCase{1989, 1, 7, "昭和", "64", "昭和", "64"}));

// A year with two records shows the one in force on the selected date: the
// first up to the day before the change, the second from the day of it.
INSTANTIATE_TEST_SUITE_P(
    ChangesWithinAYear, EraLabelCase,
    testing::Values(LabelCase{1221, 5, 12, "承久", "3", "順徳", "12"},
                    LabelCase{1221, 5, 13, "承久", "3", "仲恭/後堀河", "1"},
                    LabelCase{1912, 7, 29, "明治", "45", "明治", "45"},
                    LabelCase{1912, 7, 30, "大正", "1", "大正", "1"},
                    LabelCase{1926, 12, 24, "大正", "15", "大正", "15"},
                    LabelCase{1926, 12, 25, "昭和", "1", "昭和", "1"},
                    LabelCase{1989, 1, 8, "平成", "1", "明仁", "1"},  // twelfth month begun 1989-01-08
                    LabelCase{1989, 3, 1, "平成", "1", "明仁", "1"},
                    LabelCase{2019, 4, 30, "平成", "31", "明仁", "31"},
                    LabelCase{2019, 5, 1, "令和", "1", "今上", "1"}));

TEST(HistorySearch, YearsOutsideBothTablesLeaveEveryLabelEmpty) {
  for (int view_year : {2101, 3000}) {
    const tagWarekiLabels labels = History_Search(view_year, view_year, JD(view_year, 6, 1, 12, 135));
    EXPECT_STREQ(labels.gengou, "") << view_year;
    EXPECT_STREQ(labels.gengou_year, "");
    EXPECT_STREQ(labels.tennou, "");
    EXPECT_STREQ(labels.tennou_year, "");
  }
  // Before 507 the selected year decides; Tennou3's last row only bounds.
  EXPECT_STREQ(History_Search(400, 588, JD(588, 6, 1, 12, 135)).gengou, "");
  EXPECT_STREQ(History_Search(400, 587, JD(587, 6, 1, 12, 135)).gengou, "(用明天皇)");
  EXPECT_STREQ(History_Search(400, 587, JD(587, 6, 1, 12, 135)).tennou, "用明");
  EXPECT_STREQ(History_Search(400, -667, JD(-667, 6, 1, 12, 135)).gengou, "");
}

}  // namespace
