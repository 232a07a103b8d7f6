// The almanac's answer for each date on the command line, civil or written
// in the Japanese calendar:
//   $ sorafumi-day 2023-04-19 天正10年6月2日
//   2023-04-19  令和5年  旧暦2023年閏2月29日  水曜  赤口  丁未  壁宿
//   1582-06-21  天正10年  旧暦1582年6月2日  木曜  赤口  戊戌  ...
#include <sorafumi/sorafumi.h>

#include <iostream>

int main(int argc, char** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const auto read = sorafumi::read_date(argv[i]);
    if (!read) {
      std::cerr << read.error().message << '\n';
      status = 2;
      continue;
    }
    const auto answer = sorafumi::day(read->date);
    if (!answer) {
      std::cerr << answer.error().message << '\n';
      status = 2;
      continue;
    }
    std::cout << sorafumi::date_text(answer->date);
    if (answer->era) std::cout << "  " << *answer->era << *answer->era_year << "年";
    if (const auto& lunar = answer->lunar)
      std::cout << "  旧暦" << lunar->year << "年" << (lunar->leap ? "閏" : "") << lunar->month << "月" << lunar->day
                << "日";
    std::cout << "  " << answer->weekday << "曜";
    if (answer->rokuyou) std::cout << "  " << *answer->rokuyou;
    std::cout << "  " << answer->day_kanshi << "  " << answer->shuku << "宿";
    if (answer->holiday) std::cout << "  " << *answer->holiday;
    std::cout << '\n';
  }
  return status;
}
