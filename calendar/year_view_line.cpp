#include "calendar/year_view_line.h"

#include <cstdio>

#include "calendar/day_attributes.h"
#include "calendar/tables/name_tables.h"

const char* const kYearViewHeader =
    "　   和暦　  　 年干支　   天皇在位年数    月　 日　 曜日 六曜　干支　二十八宿";

namespace {

// The line's fields: widths count bytes, so a kanji takes two. The table texts
// make it 76 bytes, 82 with the era label (神武即位前天皇); a text longer than
// its field is printed whole.
constexpr const char* kLineFormat = "%10s %4s  %5s %10s %4s %3s%3s  %4s %5s  %5s %5s %5s";

// printf into a string of exactly the length needed, so no label is ever cut.
template <typename... Texts>
std::string format_text(const char* format, const Texts*... texts) {
  const int length = std::snprintf(nullptr, 0, format, texts...);
  std::string text(length > 0 ? length : 0, '\0');
  std::snprintf(text.data(), text.size() + 1, format, texts...);
  return text;
}

template <std::size_t N>
void put(char (&text)[N], const char* value) {
  std::snprintf(text, N, "%s", value);
}

}  // namespace

tagYearViewLine Year_View_Line(double year, const tagKyuurekiDate& date, const tagWarekiLabels& labels,
                               const tagCalendarOptions& options) {
  tagYearViewLine line{};
  if (date.index >= 0) {
    const tagKyuureki month = Kyuureki_Month(date.index, options);
    put(line.uruu, month.month_flag == kLeapMonth ? "閏" : "　");
    std::snprintf(line.tsuki, sizeof line.tsuki, "%d", month.lunar_month);
    std::snprintf(line.hi, sizeof line.hi, "%d", date.lunar_day);
    put(line.rokuyou, _6you[Rokuyou_Index(month.lunar_month, date.lunar_day)]);
  }
  put(line.youbi, week_j[Weekday_Index(date.day_value)]);
  Day_Kanshi(date.day_value, line.kanshi, sizeof line.kanshi);
  put(line.shuku, _28shuku[Shuku_Index(date.day_value)]);
  const double name_year = Year_Name_Year(date, year);
  std::snprintf(line.nen_kanshi, sizeof line.nen_kanshi, "%s%s", _10kan[Year_Kan_Index(name_year)],
                _12shi[Year_Shi_Index(name_year)]);

  line.text = format_text(kLineFormat, labels.gengou, labels.gengou_year, line.nen_kanshi, labels.tennou,
                          labels.tennou_year, line.uruu, line.tsuki, line.hi, line.youbi, line.rokuyou,
                          line.kanshi, line.shuku);
  return line;
}
