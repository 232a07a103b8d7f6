#include "engine/sky_theory.h"

#include <atomic>

namespace {

std::atomic<bool> files_used{false};
std::atomic<bool> moshier_used{false};
std::atomic<bool> files_missed{false};

}  // namespace

tagSkyTheories Sky_Theories_Used() { return {files_used.load(), moshier_used.load(), files_missed.load()}; }

void Forget_Sky_Theories() {
  files_used = false;
  moshier_used = false;
  files_missed = false;
}

void Note_Sky_Theory(bool files_asked, bool files_served) {
  if (files_served) {
    files_used = true;
    return;
  }
  moshier_used = true;
  if (files_asked) files_missed = true;
}
