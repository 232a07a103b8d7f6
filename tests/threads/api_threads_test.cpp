// The public API asked from eight threads at once, each answer compared with
// the one the same question got on a single thread beforehand. No call takes
// a process-wide lock, so under ThreadSanitizer (make test-tsan) this shows
// that the threads share nothing unguarded on the way from the API down.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "sorafumi/sorafumi.h"
#include "threads/threads_asking.h"

namespace {

constexpr int kThreads = 8;

std::string number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

template <class T>
std::string failed(const sorafumi::Result<T>& r) {
  return "error " + std::to_string(static_cast<int>(r.error().code)) + ": " + r.error().message;
}

std::string day_of(const sorafumi::Date& date) {
  const auto answer = sorafumi::day(date);
  if (!answer) return failed(answer);
  return sorafumi::date_text(answer->date) + sorafumi::day_json(*answer);
}

std::string read_of(const std::string& text) {
  const auto read = sorafumi::read_date(text);
  if (!read) return failed(read);
  std::string out = sorafumi::date_text(read->date) + "|" + read->conversion.value_or("") + "|" + read->note.value_or("");
  if (const auto lunar = sorafumi::old_calendar_date(read->date))
    out += "|" + std::to_string(lunar->year) + (lunar->leap ? "閏" : "") + std::to_string(lunar->month) + "-" +
           std::to_string(lunar->day);
  return out + "|" + day_of(read->date);
}

std::string texts_of(const sorafumi::Date& date) {
  const auto texts = sorafumi::almanac_texts(date);
  if (!texts) return failed(texts);
  std::string out = texts->line + "|" + texts->grid_title + "|" + texts->grid_calendar;
  for (const sorafumi::GridMonth& m : texts->months) {
    out += "\n" + m.label;
    for (const sorafumi::GridDay& d : m.days) out += d.text + std::to_string(d.marker);
  }
  return out;
}

std::string year_of(int year) {
  std::string out;
  if (const auto events = sorafumi::year_events(year)) {
    for (const auto* list : {&events->solar_terms, &events->lunar_phases})
      for (const sorafumi::Event& e : *list) out += e.name + sorafumi::jst_text(e.instant) + ",";
  } else {
    out += failed(events);
  }
  if (const auto lines = sorafumi::year_list_lines(year)) {
    for (const std::string& line : lines->solar_terms) out += line + "\n";
  } else {
    out += failed(lines);
  }
  for (const auto& days : {sorafumi::holidays(year), sorafumi::zassetsu(year)}) {
    if (!days) {
      out += failed(days);
      continue;
    }
    for (const sorafumi::NamedDay& d : *days) out += sorafumi::date_text(d.date) + d.name + ",";
  }
  return out;
}

std::string true_of(int year) {
  const auto events = sorafumi::true_events(year);
  if (!events) return failed(events);
  std::string out;
  for (const auto* list : {&events->solar_terms, &events->lunar_phases})
    for (const sorafumi::TrueEvent& e : *list)
      out += e.name + number(e.instant.jd_ut) + number(e.delta_t_s) + (e.date_differs ? "d" : "") + ",";
  return out;
}

std::string sky_of(const sorafumi::Date& date, const sorafumi::Place& place) {
  const auto sky = sorafumi::rise_set(date, place);
  if (!sky) return failed(sky);
  std::string out = number(sky->moon_age);
  for (const auto* t : {&sky->sunrise, &sky->sunset, &sky->moonrise, &sky->moonset})
    out += "|" + (*t ? number((*t)->jd_ut) : std::string("-"));
  return out;
}

struct Question {
  std::string what;
  std::function<std::string()> answer;
};

// Random but repeatable questions of every kind the library answers.
std::vector<Question> questions() {
  std::mt19937 random(20261213);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto any_date = [&] {
    // Most from a few years, so that threads meet in the same kept years.
    const int year = pick(0, 2) == 0 ? pick(sorafumi::first_year(), sorafumi::last_year()) : pick(2022, 2026);
    return sorafumi::Date{year, pick(1, 12), pick(1, 31)};  // some days the calendar lacks
  };
  std::vector<Question> q;
  for (int i = 0; i < 64; ++i) {
    const sorafumi::Date d = any_date();
    q.push_back({"day " + sorafumi::date_text(d), [d] { return day_of(d); }});
  }
  for (const char* text : {"2023-04-19", "天正10年6月2日", "天正十年六月二日", "旧暦2023年閏2月29日", "推古天皇12年4月3日",
                           "明治5年12月3日", "令和元年5月1日", "元和1年7月13日", "慶長20年7月13日", "天正10年13月1日",
                           "平成31年5月1日", "2023-02-29", "not a date", "大化1年6月19日", "-666-03-01"})
    q.push_back({std::string("read ") + text, [t = std::string(text)] { return read_of(t); }});
  for (int i = 0; i < 12; ++i) {
    const sorafumi::Date d = any_date();
    q.push_back({"texts " + sorafumi::date_text(d), [d] { return texts_of(d); }});
  }
  for (int i = 0; i < 4; ++i) {
    const int year = pick(1948, 2100);
    q.push_back({"year " + std::to_string(year), [year] { return year_of(year); }});
  }
  q.push_back({"year 1700", [] { return year_of(1700); }});
  for (const int year : {-600, 1582, 2026})
    q.push_back({"true " + std::to_string(year), [year] { return true_of(year); }});
  for (int i = 0; i < 6; ++i) {
    const sorafumi::Date d{pick(1900, 2050), pick(1, 12), pick(1, 28)};
    const sorafumi::Place place{pick(-60, 60) + 0.5, pick(-179, 179) + 0.25};
    q.push_back({"sky " + sorafumi::date_text(d), [d, place] { return sky_of(d, place); }});
  }
  return q;
}

TEST(ApiThreads, EightThreadsGetTheSingleThreadedAnswers) {
  const std::vector<Question> asked = questions();
  std::vector<std::string> expected;
  for (const Question& q : asked) expected.push_back(q.answer());

  const ThreadMistakes mistakes = ask_from_threads(
      kThreads, expected, [&](std::size_t i) { return asked[i].answer(); }, [&](std::size_t i) { return asked[i].what; });
  EXPECT_EQ(mistakes.count, 0);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mistakes.first[t], "") << "thread " << t;
}

// The single-threaded answers are answers, not a shared failure.
TEST(ApiThreads, TheQuestionsAreAnswered) {
  EXPECT_NE(day_of({2023, 4, 19}).find("令和"), std::string::npos);
  EXPECT_EQ(read_of("天正10年6月2日").substr(0, 10), "1582-06-21");
  EXPECT_EQ(year_of(2026).find("error"), std::string::npos);
  EXPECT_EQ(true_of(2026).find("error"), std::string::npos);
}

}  // namespace
