#include "cli/checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {
bool g_closed[3] = {false, false, false};
}

bool standard_stream_was_closed(int fd) { return fd >= 0 && fd <= 2 && g_closed[fd]; }

void prepare_standard_streams() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    g_closed[fd] = true;
    // open() takes the lowest free number, which is fd. Read-only, so that
    // writing to it fails with EBADF as writing to the closed stream did.
    const int held = open("/dev/null", O_RDONLY);
    if (held != fd && held >= 0) close(held);
  }
}

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::string write_standard_output(std::string_view text) {
  const int error = write_all(STDOUT_FILENO, text);
  return error == 0 ? std::string() : std::string(std::strerror(error));
}

int fail_with(const std::string& reason) {
  write_all(STDERR_FILENO, reason + "\n");
  return 1;
}
