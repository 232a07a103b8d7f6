// The month page (月の暦) as values, as pixels and on paper: May 2024 with its
// Golden Week, its new moon on 旧4月1日 and its full moon, drawn in legible
// colours, and printed as A4 pages of a PDF whose text reads back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/month/month_drawing.h"
#include "app/month/month_print.h"
#include "app/toolkit/application.h"
#include "app/toolkit/text_codec.h"

namespace {

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
std::string utf8_of(const std::string& cp932) { return toolkit_cp932_to_utf8(cp932); }

const tagMonthPageDay& day_of(const tagMonthPage& page, int month, int day) {
  for (const tagMonthPageDay& d : page.days)
    if (d.civil.month == month && d.civil.day == day) return d;
  static const tagMonthPageDay none{};
  ADD_FAILURE() << "no day " << month << "/" << day;
  return none;
}

// The almanac's published facts of May 2024 (国立天文台 暦要項 2024): the
// holidays of Golden Week, 八十八夜 on 5/1, 立夏 on 5/5, the new moon on 5/8
// (旧4月1日) and the full moon on 5/23.
TEST(MonthPage, May2024HasItsDays) {
  const tagMonthPage page = Month_Page(2024, 5);
  EXPECT_EQ(utf8_of(page.title), utf8(u8"2024年5月"));
  EXPECT_EQ(utf8_of(page.subtitle), utf8(u8"令和6年　旧暦3月～4月"));
  EXPECT_EQ(page.weeks, 5);
  EXPECT_TRUE(page.error.empty()) << page.error;
  // The first week starts on Sunday 28 April; 1 May is a Wednesday.
  EXPECT_EQ(page.days[0].civil.month, 4);
  EXPECT_EQ(page.days[0].civil.day, 28);
  EXPECT_FALSE(page.days[0].in_month);
  EXPECT_EQ(page.days[3].civil.day, 1);
  EXPECT_EQ(page.days[3].weekday, 3);
  EXPECT_TRUE(page.days[3].in_month);

  struct Expected {
    int day;
    const char8_t* lunar;
    const char8_t* rokuyou;
    const char8_t* holiday;
    const char8_t* zassetsu;
    const char8_t* term;
    int phase;
  };
  const Expected cases[] = {
      {1, u8"3月23日", u8"先勝", u8"", u8"八十八夜", u8"", 3},  // 下弦 at 20:27
      {2, u8"24", u8"友引", u8"", u8"", u8"", -1},
      {3, u8"25", u8"先負", u8"憲法記念日", u8"", u8"", -1},
      {5, u8"27", u8"大安", u8"こどもの日", u8"", u8"立夏", -1},
      {6, u8"28", u8"赤口", u8"振替休日", u8"", u8"", -1},
      {8, u8"4月1日", u8"仏滅", u8"", u8"", u8"", 0},
      {15, u8"8", u8"大安", u8"", u8"", u8"", 1},  // 上弦 at 20:48
      {20, u8"13", u8"仏滅", u8"", u8"", u8"小満", -1},
      {23, u8"16", u8"先勝", u8"", u8"", u8"", 2},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.day);
    const tagMonthPageDay& d = day_of(page, 5, c.day);
    EXPECT_EQ(utf8_of(d.lunar), utf8(c.lunar));
    EXPECT_EQ(utf8_of(d.rokuyou), utf8(c.rokuyou));
    EXPECT_EQ(utf8_of(d.holiday), utf8(c.holiday));
    EXPECT_EQ(utf8_of(d.zassetsu), utf8(c.zassetsu));
    EXPECT_EQ(utf8_of(d.term), utf8(c.term));
    EXPECT_EQ(d.phase, c.phase);
    EXPECT_TRUE(d.notes.empty());
  }
  // The day before the page's month starts names its own month too.
  EXPECT_EQ(utf8_of(day_of(page, 4, 30).lunar), utf8(u8"22"));
}

// A month of six weeks, and one that spans the year's end.
TEST(MonthPage, WeeksAndYearEnds) {
  EXPECT_EQ(Month_Page(2026, 8).weeks, 6);    // 1 August 2026 is a Saturday
  EXPECT_EQ(Month_Page(2015, 2).weeks, 4);    // 1 February 2015 is a Sunday, 28 days
  const tagMonthPage december = Month_Page(2026, 12);
  EXPECT_EQ(december.days[41].civil.year, 2027);
  EXPECT_EQ(utf8_of(day_of(december, 1, 1).holiday), utf8(u8"元日"));
}

TEST(MonthPageColours, EveryInkIsLegibleOnThePaper) {
  const tagMonthPageColours& c = kMonthPageColours;
  for (const QColor& ink : {c.ink, c.holiday, c.saturday, c.other_month}) {
    SCOPED_TRACE(ink.name().toStdString());
    EXPECT_GE(Contrast_Ratio(ink, c.paper), 4.5);
  }
  EXPECT_NEAR(Contrast_Ratio(QColor(0, 0, 0), QColor(255, 255, 255)), 21.0, 1e-9);
}

// Pixels of `colour` in day `index`'s cell of the drawn page.
int pixels_in_cell(const QImage& image, const tagMonthPage& page, int index, const QColor& colour) {
  const QRect cell = Month_Page_Day_Rect(page, QRectF(image.rect()), index).toRect();
  int n = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(MonthPageColours, SundaysAndHolidaysRedSaturdaysBlue) {
  toolkit_ensure_application();
  const tagMonthPage page = Month_Page(2024, 5);
  const QImage image = Month_Page_Image(page, 840, 600);
  const tagMonthPageColours& c = kMonthPageColours;
  struct Cell {
    int day;
    bool red, blue;
  };
  // 5/5 Sunday, 5/6 a Monday holiday, 5/11 Saturday, 5/9 a Thursday.
  for (const Cell& cell : {Cell{5, true, false}, Cell{6, true, false}, Cell{11, false, true}, Cell{9, false, false}}) {
    SCOPED_TRACE(cell.day);
    int index = 0;
    while (!(page.days[static_cast<std::size_t>(index)].in_month && page.days[static_cast<std::size_t>(index)].civil.day == cell.day)) ++index;
    EXPECT_EQ(Month_Page_Day_Colour(page.days[static_cast<std::size_t>(index)]),
              cell.red ? c.holiday : cell.blue ? c.saturday : c.ink);
    EXPECT_EQ(pixels_in_cell(image, page, index, c.holiday) > 20, cell.red);
    EXPECT_EQ(pixels_in_cell(image, page, index, c.saturday) > 20, cell.blue);
  }
}

TEST(MonthPageClicks, APointFindsItsDay) {
  const tagMonthPage page = Month_Page(2024, 5);
  const QRectF area(0, 0, 840, 600);
  for (int i : {0, 3, 10, 34}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Month_Page_Day_At(page, area, Month_Page_Day_Rect(page, area, i).center()), i);
  }
  EXPECT_EQ(Month_Page_Day_At(page, area, QPointF(420, 5)), -1);  // the title
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// The year as a PDF: twelve A4 portrait pages, the font embedded, each page's
// month and its holidays readable by pdftotext.
TEST(MonthPagePdf, TheYearIsTwelveA4PagesWithTheirText) {
  toolkit_ensure_application();
  const std::string path = "/tmp/sorafumi-month-test-" + std::to_string(getpid()) + ".pdf";
  std::string error;
  ASSERT_TRUE(Write_Month_Pages_Pdf_File(path, Year_Month_Pages(2024), error)) << error;
  const std::string info = run("pdfinfo " + path);
  EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +12\n"))) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  // pdffonts: a header of two lines, then one font a line, "emb" the fifth word from the end.
  const std::string fonts = run("pdffonts " + path);
  std::istringstream lines(fonts);
  std::string line;
  std::vector<std::string> names;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2 || line.empty()) continue;
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    ASSERT_GE(w.size(), 6u) << line;
    EXPECT_EQ(w[w.size() - 5], "yes") << "not embedded: " << line;
    names.push_back(w[0]);
  }
  ASSERT_FALSE(names.empty()) << fonts;
  EXPECT_EQ(names.front(), "IPAGothic") << fonts;
  const std::string may = run("pdftotext -f 5 -l 5 " + path + " -");
  for (const char8_t* text : {u8"2024年5月", u8"こどもの日", u8"振替休日", u8"八十八夜", u8"仏滅", u8"4月1日",
                              u8"火", u8"水", u8"木"})  // the weekdays' header
    EXPECT_NE(may.find(utf8(text)), std::string::npos) << utf8(text) << "\n" << may;
  const std::string january = run("pdftotext -f 1 -l 1 " + path + " -");
  EXPECT_NE(january.find(utf8(u8"元日")), std::string::npos) << january;
  std::remove(path.c_str());
}

TEST(MonthPagePdf, AFolderThatIsNotThereIsSaid) {
  toolkit_ensure_application();
  std::string error;
  EXPECT_FALSE(Write_Month_Pages_Pdf_File("/nonexistent-folder/x.pdf", {Month_Page(2024, 5)}, error));
  EXPECT_NE(error.find("/nonexistent-folder/x.pdf"), std::string::npos) << error;
}

}  // namespace
