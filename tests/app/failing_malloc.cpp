// Preloaded into sorafumi-cli to make memory run out in the middle of a batch:
// once the program has read FAILING_MALLOC_AFTER_BYTES bytes of its standard
// input, every allocation fails, as it would for a process at its limit.
// Counting input rather than allocations puts the failure after some answers
// whatever the program allocated while it started.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {

std::size_t g_limit = 0;  // 0: never fail
std::size_t g_read = 0;
bool g_failing = false;

__attribute__((constructor)) void read_limit() {
  if (const char* text = std::getenv("FAILING_MALLOC_AFTER_BYTES")) g_limit = std::strtoull(text, nullptr, 10);
}

void* refused() {
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, std::size_t size) {
  using Read = ssize_t (*)(int, void*, std::size_t);
  static const Read next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  const ssize_t got = next(fd, buffer, size);
  if (fd == STDIN_FILENO && got > 0) {
    g_read += static_cast<std::size_t>(got);
    if (g_limit != 0 && g_read >= g_limit) g_failing = true;
  }
  return got;
}

void* malloc(std::size_t size) { return g_failing ? refused() : __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) { return g_failing ? refused() : __libc_calloc(count, size); }
void* realloc(void* block, std::size_t size) { return g_failing ? refused() : __libc_realloc(block, size); }
void* memalign(std::size_t alignment, std::size_t size) {
  return g_failing ? refused() : __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *out = block;
  return 0;
}

}  // extern "C"
