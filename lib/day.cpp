#include "calendar/accepted_ranges.h"
#include "calendar/date_conversion.h"
#include "calendar/day_answer.h"
#include "lib/civil_check.h"
#include "lib/core_options.h"
#include "lib/day_json.h"
#include "lib/day_view.h"
#include "lib/holiday_days.h"
#include "lib/refusal_text.h"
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
  if (std::optional<std::string> range = component_range_message(date)) return Error{ErrorCode::out_of_range, *range};
  if (!has_day(date)) return Error{ErrorCode::no_such_day, missing_day_message(date)};
  return std::nullopt;
}

}  // namespace detail

std::optional<Error> detail::day_view(const Date& date, DayView& view, const tagCalendarOptions& options) {
  if (std::optional<Error> refusal = civil_refusal(date)) return refusal;
  const tagDayAnswer a = Day_Answer(sorafumi::day_number(date), options);
  const NameTables& names = name_tables();
  if (a.kyuureki.index >= 0) {
    view.lunar = LunarDate{a.lunar_year, a.lunar_month, a.leap, a.lunar_day};
    view.rokuyou = &names.rokuyou[a.rokuyou];
    view.rokuyou_index = a.rokuyou;
  }
  add_labels(view, a);
  view.weekday = &names.weekday[a.weekday];
  view.day_kanshi = &names.kanshi[a.day_stem][a.day_branch];
  view.year_kanshi = &names.kanshi[a.year_stem][a.year_branch];
  view.shuku = &names.shuku[a.shuku];
  view.weekday_index = a.weekday;
  view.day_kanshi_index = kanshi_index(a.day_stem, a.day_branch);
  view.year_kanshi_index = kanshi_index(a.year_stem, a.year_branch);
  // The table starts at 軫 for the day rule; the index counts from 角, as the
  // mansions are listed.
  view.shuku_index = (a.shuku + 27) % 28;
  Result<const std::string*> holiday = holiday_of_day(a.day_number, date.year);
  if (!holiday) return holiday.error();
  view.holiday = *holiday;
  view.ephemeris = holiday.ephemeris();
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
  answer.weekday_index = view.weekday_index;
  if (view.rokuyou) answer.rokuyou_index = view.rokuyou_index;
  answer.day_kanshi_index = view.day_kanshi_index;
  answer.year_kanshi_index = view.year_kanshi_index;
  answer.shuku_index = view.shuku_index;
  return answer;
}

Result<DayAnswer> day(const Date& date, const Options& options) {
  detail::DayView view;
  if (std::optional<Error> refusal = detail::day_view(date, view, detail::calendar_options(options)))
    return *std::move(refusal);
  Result<DayAnswer> answer = detail::answer_of(date, view);
  answer.set_ephemeris(view.ephemeris);
  return answer;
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
  view.weekday_index = answer.weekday_index;
  view.rokuyou_index = answer.rokuyou_index.value_or(-1);
  view.day_kanshi_index = answer.day_kanshi_index;
  view.year_kanshi_index = answer.year_kanshi_index;
  view.shuku_index = answer.shuku_index;
  std::string out;
  detail::append_day_json(out, view);
  return out;
}

std::optional<LunarDate> old_calendar_date(const Date& date, const Options& options) {
  const tagOldCalendarDate old = Old_Calendar_Date({date.year, date.month, date.day}, detail::calendar_options(options));
  if (!old.found) return std::nullopt;
  return LunarDate{old.lunar_year, old.month, old.leap, old.day};
}

}  // namespace sorafumi
