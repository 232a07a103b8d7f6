#include "app/adapters/line_records.h"

#include <cstdio>

#include "calendar/tables/kyuureki_table.h"

char m_uruu1[10];
char m_tsuki1[10];
char m_hi1[10];
char m_youbi1[10];
char m_rokuyou1[10];
char m_kanshi11[10];
char m_28shuku1[10];
char m_nen_kanshi[10];
std::int32_t History_max = kKyuurekiCount;

namespace {

template <std::size_t N>
void put(char (&text)[N], const char* value) {
  std::snprintf(text, N, "%s", value);
}

}  // namespace

void Show_Year_View_Line(const tagYearViewLine& line) {
  put(m_uruu1, line.uruu);
  put(m_tsuki1, line.tsuki);
  put(m_hi1, line.hi);
  put(m_youbi1, line.youbi);
  put(m_rokuyou1, line.rokuyou);
  put(m_kanshi11, line.kanshi);
  put(m_28shuku1, line.shuku);
  put(m_nen_kanshi, line.nen_kanshi);
}

std::string Wareki_Line_Text(double year, const tagKyuurekiDate& date, const tagWarekiLabels& labels,
                             const tagCalendarOptions& options) {
  const tagYearViewLine line = Year_View_Line(year, date, labels, options);
  Show_Year_View_Line(line);
  return line.text;
}
