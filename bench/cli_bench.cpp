// One `sorafumi-cli --json DATE` process, start to exit, the year's almanac
// and the true instants included: the goal is at most 15 ms of wall time for
// any date, the ancient ones too. Beside the wall time, the child's own CPU
// time (user and system), which a busy machine does not inflate.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

void BM_CliJson(benchmark::State& state) {
  const std::string date = std::to_string(state.range(0)) + "-03-01";
  const char* argv[] = {SORAFUMI_CLI_PATH, "--json", date.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  double cpu_ms = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, SORAFUMI_CLI_PATH, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) {
      state.SkipWithError("sorafumi-cli did not start");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    cpu_ms += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("sorafumi-cli failed");
  }
  posix_spawn_file_actions_destroy(&actions);
  state.counters["child_cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
}
// Years in the ephemeris files and on the built-in theory, back to the first.
BENCHMARK(BM_CliJson)
    ->Arg(2026)
    ->Arg(1850)
    ->Arg(1200)
    ->Arg(-600)
    ->Arg(-666)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
