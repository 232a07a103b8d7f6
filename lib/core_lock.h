// The layers below the library keep some process-wide records (the year
// tables' caches, the ephemeris's last error, the text converters) and so
// must not be entered from two threads at once: every call into them that
// can touch such a record holds this lock.
#pragma once

#include <mutex>

namespace sorafumi::detail {

std::unique_lock<std::mutex> core_lock();

}  // namespace sorafumi::detail
