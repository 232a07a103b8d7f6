// Each procedure on the real main window, offscreen. draw runs every second
// from the timer: for an unchanged date it must cost almost nothing (goal:
// Draw_Refresh at most 0.3 ms median). A press of the button refills the
// lists and the year view from the kept tables; selecting another date of
// kept years repaints everything.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/selection/date_selection.h"
#include "app/window/procedures.h"
#include "app/window/startup.h"
#include "app/window/widgets.h"

namespace {

void build_main_window_offscreen() {
  static const bool built = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    toolkit_ensure_application();
    _font_init_();
    _mouse_init_();
    _create_win_newwin000();
    draw(newvdra_001);  // the first run fills the fields with today
    return true;
  }();
  (void)built;
}

void BM_Draw_Refresh(benchmark::State& state) {
  build_main_window_offscreen();
  for (auto _ : state) draw(newvdra_001);
}
BENCHMARK(BM_Draw_Refresh)->Unit(benchmark::kMillisecond);

void BM_Wareki_Press(benchmark::State& state) {
  build_main_window_offscreen();
  for (auto _ : state) wareki(newvbtn_004);
}
BENCHMARK(BM_Wareki_Press)->Unit(benchmark::kMillisecond);

// Two dates of the same kept years, in turn, selected as a step or a click
// selects them: every view changes every time.
void BM_Draw_Other_Date(benchmark::State& state) {
  build_main_window_offscreen();
  bool first = true;
  for (auto _ : state) {
    Select_Date({2023, 4, first ? 19 : 20}, newvdra_001, false);
    first = !first;
  }
}
BENCHMARK(BM_Draw_Other_Date)->Unit(benchmark::kMillisecond);

}  // namespace
