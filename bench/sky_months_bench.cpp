// A lunar year's months from the true Sun and Moon: the goal is at most 5 ms.
#include <benchmark/benchmark.h>

#include "calendar/sky_months.h"
#include "engine/true_sky.h"

namespace {

// Kyoto apparent time (1850), Tokyo mean time (1880), JST (2033, 2100).
void BM_SkyLunarYear(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Sky_Lunar_Year(year)->months.data());
  True_Sky_Close();
}
BENCHMARK(BM_SkyLunarYear)->Arg(1850)->Arg(1880)->Arg(2033)->Arg(2100)->Unit(benchmark::kMillisecond);

}  // namespace
