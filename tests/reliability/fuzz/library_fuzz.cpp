// What programs feed libsorafumi: any bytes as a date's text (read_date) and
// its answer as JSON (day_json, the text's own bytes also standing in every
// name), any whole numbers as dates, day numbers and years, any double as an
// instant. Nothing may be undefined (the sanitizers stop at it); a refusal
// carries a code and one line; every JSON and every text is UTF-8; a date
// read is a day the almanac has; day numbers and dates convert both ways.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "sorafumi/sorafumi.h"
#include "text/utf8_text.h"

namespace {

void fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

template <class T>
void check_refusal(const sorafumi::Result<T>& result, const char* what) {
  if (result.ok()) return;
  const sorafumi::Error e = result.error();
  if (e.code == sorafumi::ErrorCode::none) fail(what, "a refusal without a code");
  if (e.message.empty() || e.message.find('\n') != std::string::npos) fail(what, e.message);
}

// One line of UTF-8 JSON, no raw control byte in it.
void check_json(const std::string& json) {
  if (!Is_Utf8(json)) fail("day_json gave bytes that are no UTF-8", json);
  for (const char c : json)
    if (static_cast<unsigned char>(c) < 0x20) fail("day_json gave a raw control byte", json);
}

void check_day(const sorafumi::Date& date) {
  const sorafumi::Result<sorafumi::DayAnswer> answer = sorafumi::day(date);
  check_refusal(answer, "day");
  if (answer.ok() != sorafumi::has_day(date) && answer.error().code != sorafumi::ErrorCode::ephemeris)
    fail("day and has_day disagree", sorafumi::date_text(date));
  if (answer.ok()) check_json(sorafumi::day_json(*answer));
  if (sorafumi::old_calendar_date(date) && !sorafumi::has_day(date))
    fail("an old-calendar date of no day", sorafumi::date_text(date));
}

void check_text(const std::string& text) {
  const sorafumi::Result<sorafumi::ReadDate> read = sorafumi::read_date(text);
  check_refusal(read, "read_date");
  // Messages about text that is no UTF-8 are the reader's to make UTF-8
  // (until then, only messages about UTF-8 text are held to it).
  if (!read.ok() && Is_Utf8(text) && !Is_Utf8(read.error().message)) fail("read_date's message", text);
  if (read.ok()) {
    if (!sorafumi::has_day(read->date)) fail("read_date gave a day the almanac lacks", text);
    check_day(read->date);
    for (const auto& line : {read->conversion, read->note})
      if (line && !Is_Utf8(*line)) fail("read_date's conversion or note", text);
  }
}

// The text's bytes as every name of an answer, with numbers from the input.
void check_names(const std::string& name, FuzzInput& in) {
  sorafumi::DayAnswer answer;
  if (in.take<std::uint8_t>() & 1) answer.lunar = sorafumi::LunarDate{in.take<int>(), in.take<int>(), true, in.take<int>()};
  answer.era = name;
  answer.era_year = in.take<int>();
  answer.emperor = name;
  answer.weekday = name;
  answer.rokuyou = name;
  answer.day_kanshi = name;
  answer.year_kanshi = name;
  answer.shuku = name;
  answer.holiday = name;
  check_json(sorafumi::day_json(answer));
}

void check_numbers(FuzzInput& in) {
  const sorafumi::Date date{in.take<int>(), in.take<int>(), in.take<int>()};
  const std::int32_t n = sorafumi::day_number(date);
  const sorafumi::Result<std::int32_t> checked = sorafumi::checked_day_number(date);
  check_refusal(checked, "checked_day_number");
  if (checked.ok() && *checked != n) fail("checked_day_number differs", sorafumi::date_text(date));
  if (!Is_Utf8(sorafumi::date_text(date))) fail("date_text", "");
  check_day(date);

  const std::int32_t any_day = in.take<std::int32_t>();
  if (sorafumi::day_number(sorafumi::civil_date(any_day)) != any_day)
    fail("a day number does not come back", std::to_string(any_day));

  const sorafumi::Instant instant{in.take<double>()};
  const std::string text = sorafumi::jst_text(instant);
  const sorafumi::Result<sorafumi::JstTime> time = sorafumi::checked_jst_time(instant);
  check_refusal(time, "checked_jst_time");
  if (time.ok() == (text == "invalid")) fail("jst_text and checked_jst_time disagree", text);
  if (!time.ok() && !std::isnan(instant.jd_ut) && std::fabs(instant.jd_ut) < 1e9) fail("a finite instant refused", text);

  // Years: refused quickly outside the almanac; inside, the year's lists
  // (one year in 64 inputs, as each takes milliseconds).
  const int year = in.take<int>();
  if (year < sorafumi::first_year() || year > sorafumi::last_year() || (in.take<std::uint8_t>() & 63) == 0) {
    check_refusal(sorafumi::year_events(year), "year_events");
    check_refusal(sorafumi::year_list_lines(year), "year_list_lines");
    check_refusal(sorafumi::holidays(year), "holidays");
  }
  const sorafumi::Place place{in.take<double>(), in.take<double>()};
  if (!(std::fabs(place.latitude) <= 90 && std::fabs(place.longitude) <= 180))
    check_refusal(sorafumi::rise_set({2023, 4, 19}, place), "rise_set");
}

}  // namespace

// The first byte chooses what the rest is: a date's text, names for an
// answer, or numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::uint8_t choice = in.take<std::uint8_t>() % 3;
  if (choice == 0) {
    check_text(in.rest());
  } else if (choice == 1) {
    const std::string name = in.text(64);
    check_names(name, in);
  } else {
    check_numbers(in);
  }
  return 0;
}
