#include "engine/swiss_thread.h"

#include <swephexp.h>

namespace {

constexpr char kEphemerisPath[] = "/usr/share/libswe/ephe";

// Closes the thread's files when the thread ends, if they are still open.
struct ThreadSession {
  bool open = false;
  ~ThreadSession() {
    if (open) swe_close();
  }
};

thread_local ThreadSession session;

}  // namespace

void Swiss_Open_This_Thread() {
  if (session.open) return;
  swe_set_ephe_path(kEphemerisPath);
  session.open = true;
}

void Swiss_Close_This_Thread() {
  swe_close();
  session.open = false;
}
