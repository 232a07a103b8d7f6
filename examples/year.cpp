// A year's national holidays, 雑節 and true solar terms:
//   $ sorafumi-year 2026
//   2026-01-01 元日
//   ...
#include <sorafumi/sorafumi.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sorafumi-year YEAR\n";
    return 2;
  }
  const int year = std::atoi(argv[1]);
  const auto holidays = sorafumi::holidays(year);
  const auto zassetsu = sorafumi::zassetsu(year);
  const auto truth = sorafumi::true_events(year);
  for (const auto* result : {&holidays, &zassetsu})
    if (!*result) {
      std::cerr << result->error().message << '\n';
      return 1;
    }
  if (!truth) {
    std::cerr << truth.error().message << '\n';
    return 1;
  }
  std::cout << "# 祝日\n";
  for (const auto& day : *holidays) std::cout << sorafumi::date_text(day.date) << ' ' << day.name << '\n';
  std::cout << "# 雑節\n";
  for (const auto& day : *zassetsu) std::cout << sorafumi::date_text(day.date) << ' ' << day.name << '\n';
  std::cout << "# 二十四節気 (真)\n";
  for (const auto& term : truth->solar_terms)
    if (sorafumi::jst_time(term.instant).date.year == year)
      std::cout << sorafumi::jst_text(term.instant) << ' ' << term.name << '\n';
  return 0;
}
