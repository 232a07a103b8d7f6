#include "lib/core_lock.h"

namespace sorafumi::detail {

std::unique_lock<std::mutex> core_lock() {
  static std::mutex core;
  return std::unique_lock<std::mutex>(core);
}

}  // namespace sorafumi::detail
