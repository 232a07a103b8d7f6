// libsorafumi's day() from one thread and from two at once. No call takes a
// process-wide lock, so two threads answer at least 1.8 times the days per
// second of one: compare items_per_second of threads:2 with threads:1 (on a
// machine with two free cores).
#include <benchmark/benchmark.h>

#include "sorafumi/day.h"

namespace {

void BM_LibraryDayThreads(benchmark::State& state) {
  // The years of the holidays, kept once by whichever thread meets them first.
  int i = static_cast<int>(state.thread_index()) * 7919;
  for (auto _ : state) {
    const auto answer = sorafumi::day({1950 + i % 150, 1 + i % 12, 1 + i % 28});
    benchmark::DoNotOptimize(answer);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibraryDayThreads)->Threads(1)->Threads(2)->UseRealTime();

}  // namespace
