// One year's eclipses with the observer's local circumstances and the view
// from Japan: the goal is at most 20 ms cold (CPU), in the files' years and
// in the Moshier theory's.
#include <benchmark/benchmark.h>

#include "engine/eclipses.h"
#include "engine/true_sky.h"

namespace {

void BM_YearEclipsesCold(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Year_Eclipses(year, 34.8, 135.0).eclipses.data());
  True_Sky_Close();
}
BENCHMARK(BM_YearEclipsesCold)->Arg(2035)->Arg(2026)->Arg(1200)->Arg(-600)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_YearEclipsesCached(benchmark::State& state) {
  Cached_Year_Eclipses(2035, 34.8, 135.0);
  for (auto _ : state) benchmark::DoNotOptimize(Cached_Year_Eclipses(2035, 34.8, 135.0).eclipses.data());
  True_Sky_Close();
}
BENCHMARK(BM_YearEclipsesCached);

}  // namespace
