// One `sorafumi-cli --json DATE` process, start to exit, the year's almanac
// and the true instants included: the goal is at most 15 ms of wall time for
// any date, the ancient ones too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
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
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, SORAFUMI_CLI_PATH, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) {
      state.SkipWithError("sorafumi-cli did not start");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("sorafumi-cli failed");
  }
  posix_spawn_file_actions_destroy(&actions);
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
