#include "app/cli/png_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

// The folder of the running program, from /proc; empty when unknown.
std::string program_folder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

// The picture program: beside sorafumi-cli in the build tree, in
// ../libexec/sorafumi/ of an installation.
std::string png_program() {
  const std::string folder = program_folder();
  const std::string beside = folder + "sorafumi-cli-png";
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + "../libexec/sorafumi/sorafumi-cli-png";
}

}  // namespace

bool write_grid_png(const CliDate& date, bool true_instants, const std::string& file) {
  const std::string program = png_program();
  std::vector<std::string> args{program, std::to_string(date.year), std::to_string(date.month),
                                std::to_string(date.day), file};
  if (true_instants) args.push_back("--true");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
