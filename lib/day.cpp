#include "calendar/accepted_ranges.h"
#include "calendar/date_conversion.h"
#include "calendar/date_reading_message.h"
#include "calendar/day_answer.h"
#include "lib/civil_check.h"
#include "lib/day_json.h"
#include "lib/day_view.h"
#include "lib/holiday_days.h"
#include "lib/utf8_names.h"
#include "sorafumi/day.h"

namespace sorafumi {

namespace {

void add_labels(detail::DayView& view, const tagDayAnswer& a) {
  if (a.era) {
    view.era = &detail::label_utf8(a.era);
    view.era_year = a.era_year;
  }
  if (a.emperor) {
    view.emperor = &detail::label_utf8(a.emperor);
    view.reign_year = a.reign_year;
  }
}

std::optional<std::string> copy(const std::string* text) {
  if (!text) return std::nullopt;
  return *text;
}

}  // namespace

namespace detail {

std::optional<Error> civil_refusal(const Date& date) {
  std::string refusal = Civil_Date_Refusal(date.year, date.month, date.day);
  if (refusal.empty()) return std::nullopt;
  const bool in_ranges = date.year >= kYearRange.low && date.year <= kYearRange.high && date.month >= kMonthRange.low &&
                         date.month <= kMonthRange.high && date.day >= kDayRange.low && date.day <= kDayRange.high;
  return Error{in_ranges ? ErrorCode::no_such_day : ErrorCode::out_of_range, std::move(refusal)};
}

}  // namespace detail

std::optional<Error> detail::day_view(const Date& date, DayView& view, const tagCalendarOptions& options) {
  if (std::optional<Error> refusal = civil_refusal(date)) return refusal;
  const tagDayAnswer a = Day_Answer(sorafumi::day_number(date), options);
  const NameTables& names = name_tables();
  if (a.kyuureki.index >= 0) {
    view.lunar = LunarDate{a.lunar_year, a.lunar_month, a.leap, a.lunar_day};
    view.rokuyou = &names.rokuyou[a.rokuyou];
  }
  add_labels(view, a);
  view.weekday = &names.weekday[a.weekday];
  view.day_kanshi = &names.kanshi[a.day_stem][a.day_branch];
  view.year_kanshi = &names.kanshi[a.year_stem][a.year_branch];
  view.shuku = &names.shuku[a.shuku];
  Result<const std::string*> holiday = holiday_of_day(a.day_number, date.year);
  if (!holiday) return holiday.error();
  view.holiday = *holiday;
  return std::nullopt;
}

DayAnswer detail::answer_of(const Date& date, const DayView& view) {
  DayAnswer answer;
  answer.date = date;
  answer.lunar = view.lunar;
  answer.era = copy(view.era);
  if (view.era) answer.era_year = view.era_year;
  answer.emperor = copy(view.emperor);
  if (view.emperor) answer.reign_year = view.reign_year;
  answer.weekday = *view.weekday;
  answer.rokuyou = copy(view.rokuyou);
  answer.day_kanshi = *view.day_kanshi;
  answer.year_kanshi = *view.year_kanshi;
  answer.shuku = *view.shuku;
  answer.holiday = copy(view.holiday);
  return answer;
}

Result<DayAnswer> day(const Date& date) {
  detail::DayView view;
  if (std::optional<Error> refusal = detail::day_view(date, view)) return *std::move(refusal);
  return detail::answer_of(date, view);
}

std::string day_json(const DayAnswer& answer) {
  const auto at = [](const std::optional<std::string>& text) { return text ? &*text : nullptr; };
  detail::DayView view;
  view.lunar = answer.lunar;
  view.era = at(answer.era);
  view.era_year = answer.era_year.value_or(0);
  view.emperor = at(answer.emperor);
  view.reign_year = answer.reign_year.value_or(0);
  view.weekday = &answer.weekday;
  view.rokuyou = at(answer.rokuyou);
  view.day_kanshi = &answer.day_kanshi;
  view.year_kanshi = &answer.year_kanshi;
  view.shuku = &answer.shuku;
  view.holiday = at(answer.holiday);
  std::string out;
  detail::append_day_json(out, view);
  return out;
}

std::optional<LunarDate> old_calendar_date(const Date& date) {
  const tagOldCalendarDate old = Old_Calendar_Date({date.year, date.month, date.day});
  if (!old.found) return std::nullopt;
  return LunarDate{old.lunar_year, old.month, old.leap, old.day};
}

}  // namespace sorafumi
