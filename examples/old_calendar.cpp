// From the old calendar to the civil one, in a reading of 2033 of the
// caller's choice, with the day's names, their indices, std::chrono and the
// era in force:
//   $ sorafumi-old-calendar 2033 11 1 leap 11
//   旧暦2033年閏11月1日 = 2033-12-22 (JDN 2463954, proleptic Gregorian 2033-12-22)
//   era 令和  weekday 木 (4)  rokuyou 大安 (4)  day 丁未 (43)  mansion 井 (21)
#include <sorafumi/sorafumi.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: sorafumi-old-calendar YEAR MONTH DAY [leap] [7|11|1]\n";
    return 2;
  }
  const sorafumi::LunarDate lunar{std::atoi(argv[1]), std::atoi(argv[2]), argc > 4 && std::string(argv[4]) == "leap",
                                  std::atoi(argv[3])};
  sorafumi::Options options;
  if (argc > 5) options.leap_2033 = static_cast<sorafumi::Leap2033>(std::atoi(argv[5]));

  const sorafumi::Result<sorafumi::Date> civil = sorafumi::civil_from_lunar(lunar, options);
  if (!civil) {
    std::cerr << civil.error().message << '\n';
    return 2;
  }
  // The almanac's dates are Julian before 1582-10-15; std::chrono's are
  // proleptic Gregorian. sys_days() is the same day in chrono's reckoning.
  const std::chrono::year_month_day gregorian{sorafumi::sys_days(*civil)};
  std::cout << "旧暦" << lunar.year << "年" << (lunar.leap ? "閏" : "") << lunar.month << "月" << lunar.day
            << "日 = " << sorafumi::date_text(*civil) << " (JDN " << civil->jdn() << ", proleptic Gregorian "
            << static_cast<int>(gregorian.year()) << '-' << static_cast<unsigned>(gregorian.month()) << '-'
            << static_cast<unsigned>(gregorian.day()) << ")\n";

  const auto day = sorafumi::day(*civil, options);
  if (!day) {
    std::cerr << day.error().message << '\n';
    return 2;
  }
  std::cout << "era " << day->era.value_or("-") << "  weekday " << day->weekday << " (" << day->weekday_index << ")";
  if (day->rokuyou) std::cout << "  rokuyou " << *day->rokuyou << " (" << *day->rokuyou_index << ")";
  std::cout << "  day " << day->day_kanshi << " (" << day->day_kanshi_index << ")  mansion " << day->shuku << " ("
            << day->shuku_index << ")\n";
  return 0;
}
