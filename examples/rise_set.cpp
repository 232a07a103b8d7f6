// Sunrise and sunset, moonrise and moonset of a day at a place, in JST:
//   $ sorafumi-rise-set 2026-12-13 35.68 139.77
//   月齢 3.4  日の出 06:40  日の入 16:29  月の出 09:40  月の入 19:46
#include <sorafumi/sorafumi.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

std::string clock(const std::optional<sorafumi::Instant>& instant) {
  if (!instant) return "--:--";
  const sorafumi::JstTime t = sorafumi::jst_time(*instant);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::cerr << "usage: sorafumi-rise-set DATE [LATITUDE LONGITUDE]\n";
    return 2;
  }
  const auto read = sorafumi::read_date(argv[1]);
  if (!read) {
    std::cerr << read.error().message << '\n';
    return 2;
  }
  sorafumi::Place place = sorafumi::almanac_place();
  if (argc == 4) place = {std::atof(argv[2]), std::atof(argv[3])};
  const auto day = sorafumi::rise_set(read->date, place);
  if (!day) {
    std::cerr << day.error().message << '\n';
    return 1;
  }
  char age[16];
  std::snprintf(age, sizeof age, "%.1f", day->moon_age);
  std::cout << "月齢 " << age << "  日の出 " << clock(day->sunrise) << "  日の入 " << clock(day->sunset)
            << "  月の出 " << clock(day->moonrise) << "  月の入 " << clock(day->moonset) << '\n';
  return 0;
}
