#include <cstdlib>

#include "calendar/accepted_ranges.h"
#include "calendar/date_conversion.h"
#include "calendar/day_answer.h"
#include "lib/civil_check.h"
#include "lib/day_json.h"
#include "lib/holiday_days.h"
#include "lib/utf8_names.h"
#include "sorafumi/day.h"

namespace sorafumi {

namespace {

bool blank(const char* label) {
  for (; *label; ++label)
    if (*label != ' ') return false;
  return true;
}

// A year label's number: "  5" is 5.
int label_number(const char* label) { return std::atoi(label); }

void add_labels(DayAnswer& answer, const tagWarekiLabels& labels) {
  // A year without an era shows its emperor in parentheses where the era goes.
  if (!blank(labels.gengou) && labels.gengou[0] != '(') {
    answer.era = detail::label_utf8(labels.gengou);
    answer.era_year = label_number(labels.gengou_year);
  }
  if (!blank(labels.tennou)) {
    answer.emperor = detail::label_utf8(labels.tennou);
    answer.reign_year = label_number(labels.tennou_year);
  }
}

}  // namespace

namespace detail {

std::optional<Error> civil_refusal(const Date& date) {
  if (date.year < kYearRange.low || date.year > kYearRange.high || date.month < 1 || date.month > 12 ||
      date.day < 1 || date.day > 31)
    return Error{ErrorCode::out_of_range, date_text(date) + " is outside the almanac (years " +
                                              std::to_string(kYearRange.low) + " to " +
                                              std::to_string(kYearRange.high) + ")"};
  if (!has_day(date)) return Error{ErrorCode::no_such_day, "the calendar has no day " + date_text(date)};
  return std::nullopt;
}

}  // namespace detail

Result<DayAnswer> day(const Date& date) {
  if (std::optional<Error> refusal = detail::civil_refusal(date)) return *std::move(refusal);

  const tagDayAnswer a = Day_Answer(day_number(date));
  const detail::NameTables& names = detail::name_tables();
  DayAnswer answer;
  answer.date = date;
  if (a.kyuureki.index >= 0) {
    answer.lunar = LunarDate{a.lunar_year, a.lunar_month, a.leap, a.lunar_day};
    answer.rokuyou = names.rokuyou[a.rokuyou];
  }
  add_labels(answer, a.labels);
  answer.weekday = names.weekday[a.weekday];
  answer.day_kanshi = names.kanshi[a.day_stem][a.day_branch];
  answer.year_kanshi = names.kanshi[a.year_stem][a.year_branch];
  answer.shuku = names.shuku[a.shuku];
  const Result<const std::string*> holiday = detail::holiday_of_day(a.day_number, date.year);
  if (!holiday) return holiday.error();
  if (*holiday) answer.holiday = **holiday;
  return answer;
}

std::string day_json(const DayAnswer& answer) {
  std::string out;
  detail::append_day_json(out, answer);
  return out;
}

std::optional<LunarDate> old_calendar_date(const Date& date) {
  const tagOldCalendarDate old = Old_Calendar_Date({date.year, date.month, date.day});
  if (!old.found) return std::nullopt;
  return LunarDate{old.lunar_year, old.month, old.leap, old.day};
}

}  // namespace sorafumi
