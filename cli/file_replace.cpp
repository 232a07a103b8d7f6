#include "cli/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "cli/checked_output.h"

namespace {

// The temporary file being written, for the signal handler; empty otherwise.
char pending_temporary[PATH_MAX + 16];
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

extern "C" void remove_pending_and_die(int signal_number) {
  if (pending_temporary[0] != '\0') unlink(pending_temporary);
  std::signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// Removes the temporary file should the program be killed while it exists.
class PendingTemporary {
 public:
  PendingTemporary() {
    pending_temporary[0] = '\0';
    for (const int s : kCleanupSignals) old_[index(s)] = std::signal(s, remove_pending_and_die);
  }
  ~PendingTemporary() {
    for (const int s : kCleanupSignals) std::signal(s, old_[index(s)]);
    pending_temporary[0] = '\0';
  }
  PendingTemporary(const PendingTemporary&) = delete;
  PendingTemporary& operator=(const PendingTemporary&) = delete;

 private:
  static std::size_t index(int s) {
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i)
      if (kCleanupSignals[i] == s) return i;
    return 0;
  }
  void (*old_[std::size(kCleanupSignals)])(int) = {};
};

std::string cause(int error) { return std::strerror(error); }

// The file a symbolic link names; the path itself when it is none or dangles.
std::string followed(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string target(real);
  std::free(real);
  return target;
}

std::string write_in_place(const std::string& path, std::string_view content) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return cause(errno);
  int error = write_all(fd, content);
  if (close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? std::string() : cause(error);
}

mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// failure of the file, which is already whole.
void sync_folder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string replace_file(const std::string& given, std::string_view content) {
  const std::string path = followed(given);
  if (path.empty()) return cause(ENOENT);
  mode_t mode = new_file_mode();
  struct stat old {};
  if (stat(path.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return cause(EISDIR);
    if (!S_ISREG(old.st_mode)) return write_in_place(path, content);
    // A file the user may not write is not replaced behind its back.
    if (access(path.c_str(), W_OK) != 0) return cause(errno);
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return cause(errno);
  }

  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = (folder == "/" ? "/" : folder + "/") + "." + name + ".XXXXXX";
  if (temporary.size() >= PATH_MAX) return cause(ENAMETOOLONG);

  // Kept from the moment the temporary file exists until it is renamed.
  const PendingTemporary pending;
  sigset_t all, before;
  sigfillset(&all);
  // The handler must never see a half-made name.
  sigprocmask(SIG_BLOCK, &all, &before);
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  const int open_error = errno;
  if (fd >= 0) std::memcpy(pending_temporary, temporary.c_str(), temporary.size() + 1);
  else pending_temporary[0] = '\0';
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (fd < 0) return cause(open_error);

  int error = fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0) error = write_all(fd, content);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) pending_temporary[0] = '\0';
  if (error != 0) {
    unlink(temporary.c_str());
    return cause(error);
  }
  sync_folder(folder);
  return {};
}
