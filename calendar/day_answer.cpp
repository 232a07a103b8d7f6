#include "calendar/day_answer.h"

#include <algorithm>
#include <array>
#include <string>

#include "calendar/civil_day.h"
#include "calendar/date_years.h"
#include "calendar/day_attributes.h"
#include "calendar/tables/history_table.h"
#include "calendar/tables/kyuureki_table.h"

namespace {

int cycle(std::int64_t n, int length) {
  const int r = static_cast<int>(n % length);
  return r < 0 ? r + length : r;
}

// The mean length of a lunar month in days: month k of the table begins
// within a day or two of first + k * kSynodicMonth, so the month holding a
// day is found from that guess in a step or two, without a search of the
// whole table.
constexpr double kSynodicMonth = 29.530588853;

// Kyuureki_Search on a whole day number: the same month and the same day of it.
tagKyuurekiDate month_of_day(std::int32_t day) {
  tagKyuurekiDate found{-1, 0, Day_Value(day)};
  const int usable = kKyuurekiCount;
  if (usable == 0 || day < Kyuureki_first_day[0]) return found;
  int k = static_cast<int>((day - Kyuureki_first_day[0]) / kSynodicMonth);
  k = std::clamp(k, 0, usable - 1);
  while (k > 0 && Kyuureki_first_day[k] > day) --k;
  while (k + 1 < usable && Kyuureki_first_day[k + 1] <= day) ++k;
  const int lunar_day = day - Kyuureki_first_day[k] + 1;
  if (lunar_day > Kyuureki_Month_Length(k)) return found;  // past the table's end
  found.index = k;
  found.lunar_day = lunar_day;
  return found;
}

// The bare names of the emperors before 507, made once.
const char* early_emperor_name(const tagTennou* emperor) {
  static const std::array<std::string, kTennou3Count> names = [] {
    std::array<std::string, kTennou3Count> bare;
    for (int i = 0; i < kTennou3Count; ++i) bare[i] = Bare_Emperor_Name(Tennou3[i].name);
    return bare;
  }();
  return names[emperor - Tennou3].c_str();
}

// A year label's number, " 15" or "15", as a number.
int label_number(const char* label) {
  int n = 0;
  for (; *label; ++label)
    if (*label >= '0' && *label <= '9') n = n * 10 + (*label - '0');
  return n;
}

// Whether History_table holds the year: one record (or two) for each year
// from its first to its last, in order.
bool history_has_year(int year) {
  return year >= History_table[0].year && year <= History_table[kHistoryCount - 2].year;
}

}  // namespace

tagDayAnswer Day_Answer(std::int32_t day_number, const tagCalendarOptions& options) {
  tagDayAnswer a{};
  a.day_number = day_number;
  a.civil = Civil_Date(day_number);
  const double year = a.civil.year;
  a.kyuureki = month_of_day(day_number);
  a.rokuyou = -1;
  if (a.kyuureki.index >= 0) {
    const tagKyuureki month = Kyuureki_Month(a.kyuureki.index, options);
    a.lunar_year = Lunar_Year(a.kyuureki, year, options);
    a.lunar_month = month.lunar_month;
    a.leap = month.month_flag == kLeapMonth;
    a.lunar_day = a.kyuureki.lunar_day;
    a.rokuyou = cycle(a.lunar_month + a.lunar_day + 4, 6);  // Rokuyou_Index
  }
  // History_Search's labels and Year_Name_Year, with the naming year and its
  // record found once.
  const int naming_year = Naming_Year(a.kyuureki, year);
  if (const tagHistory* h = History_Record(naming_year, a.kyuureki.day_value)) {
    if (h->gengou[0] != '(' && h->gengou[0] != '\0') {
      a.era = h->gengou;
      a.era_year = label_number(h->gengou_year);
    }
    if (h->tennou[0] != '\0') {
      a.emperor = h->tennou;
      a.reign_year = label_number(h->tennou_year);
    }
  } else if (const tagTennou* t = Early_Emperor(naming_year)) {
    // Before 507 too the reign year is that of the lunar year.
    a.emperor = early_emperor_name(t);
    a.reign_year = naming_year - t->year + 1;
  }
  // The rules of calendar/day_attributes.h on the whole day number.
  a.weekday = Day_Weekday(day_number);
  a.day_stem = Day_Stem(day_number);
  a.day_branch = cycle(std::int64_t{day_number} + 1, 12);
  a.shuku = cycle(std::int64_t{day_number} + 12, 28);
  const std::int64_t name_year =
      history_has_year(naming_year) || a.kyuureki.index >= 0 ? naming_year : a.civil.year;
  a.year_stem = cycle(name_year + 6, 10);
  a.year_branch = cycle(name_year + 8, 12);  // 4 (甲子) is branch 0
  return a;
}

std::vector<const char*> Day_Era_Labels() {
  std::vector<const char*> labels;
  for (int i = 0; i < kHistoryCount; ++i) {
    const tagHistory& h = History_table[i];
    if (h.gengou[0] != '(' && h.gengou[0] != '\0') labels.push_back(h.gengou);
  }
  return labels;
}

std::vector<const char*> Day_Emperor_Labels() {
  std::vector<const char*> labels;
  for (int i = 0; i < kTennou3Count; ++i) labels.push_back(early_emperor_name(&Tennou3[i]));
  for (int i = 0; i < kHistoryCount; ++i)
    if (History_table[i].tennou[0] != '\0') labels.push_back(History_table[i].tennou);
  return labels;
}
