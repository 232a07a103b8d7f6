// The positions behind the phase and term scans, and the two year tables each
// list and the year view rebuild on every refresh. Goal: both tables of one
// year in at most 0.4 ms (the plain day-by-day scan took 1.6 ms).
#include <benchmark/benchmark.h>

#include "engine/moon.h"
#include "engine/sun.h"
#include "events/event_tables.h"

namespace {

constexpr double kJ2000 = 2451545.0;

void BM_Sun_Position(benchmark::State& state) {
  tagPosition sun{};
  double jd = kJ2000;
  for (auto _ : state) {
    Sun_Position(jd, &sun, kAlmanacObserver);
    benchmark::DoNotOptimize(sun.lam);
    jd += 0.37;
  }
}
BENCHMARK(BM_Sun_Position);

void BM_Moon_Position(benchmark::State& state) {
  tagPosition moon{}, sun{};
  double jd = kJ2000;
  for (auto _ : state) {
    // The Sun too, as the phase scan's positions have it.
    Moon_Position(jd, &moon, 0, kObserverLatitude, kObserverLongitude, kAlmanacObserver, &sun);
    benchmark::DoNotOptimize(moon.lam);
    jd += 0.37;
  }
}
BENCHMARK(BM_Moon_Position);

// The year is the argument; the lists use a span of 430 days.
void BM_Sun_year_Cal0(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(Term_Event_Table(static_cast<double>(state.range(0)), 430).events.data());
}
BENCHMARK(BM_Sun_year_Cal0)->Arg(2000)->Arg(-666)->Unit(benchmark::kMillisecond);

void BM_Moon_year_Cal0(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(Phase_Event_Table(static_cast<double>(state.range(0)), 430).events.data());
}
BENCHMARK(BM_Moon_year_Cal0)->Arg(2000)->Arg(-666)->Unit(benchmark::kMillisecond);

// What one list refresh costs: both tables of the year.
void BM_Both_year_tables(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Phase_Event_Table(static_cast<double>(state.range(0)), 430).events.data());
    benchmark::DoNotOptimize(Term_Event_Table(static_cast<double>(state.range(0)), 430).events.data());
  }
}
BENCHMARK(BM_Both_year_tables)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
