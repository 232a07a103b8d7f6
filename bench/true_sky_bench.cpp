// One year's true solar terms and phases from the ephemeris library: the
// goal is at most 20 ms cold, and nothing once the year is cached.
#include <benchmark/benchmark.h>

#include "engine/true_sky.h"
#include "events/true_events.h"

namespace {

// Years inside the ephemeris files and outside them (built-in theory).
void BM_TrueYearCold(benchmark::State& state) {
  const double year = static_cast<double>(state.range(0));
  for (auto _ : state) {
    Clear_true_events_cache();
    benchmark::DoNotOptimize(Cached_true_events(year).terms.data());
  }
  True_Sky_Close();
}
BENCHMARK(BM_TrueYearCold)->Arg(2026)->Arg(1850)->Arg(1500)->Arg(-600)->Unit(benchmark::kMillisecond);

void BM_TrueYearCached(benchmark::State& state) {
  Cached_true_events(2026);
  for (auto _ : state) benchmark::DoNotOptimize(Cached_true_events(2026).phases.data());
  Clear_true_events_cache();
  True_Sky_Close();
}
BENCHMARK(BM_TrueYearCached);

}  // namespace
