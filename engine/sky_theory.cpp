#include "engine/sky_theory.h"

namespace {

thread_local tagSkyTheories record;

}  // namespace

tagSkyTheories Sky_Theories_Used() { return record; }

void Forget_Sky_Theories() { record = {}; }

void Note_Sky_Theory(bool files_asked, bool files_served) {
  if (files_served) {
    record.files = true;
    return;
  }
  record.moshier = true;
  if (files_asked) record.files_unreadable = true;
}

void Note_Sky_Theories(const tagSkyTheories& used) {
  record.files = record.files || used.files;
  record.moshier = record.moshier || used.moshier;
  record.files_unreadable = record.files_unreadable || used.files_unreadable;
}

Sky_Theory_Scope::Sky_Theory_Scope() : before_(record) { record = {}; }

Sky_Theory_Scope::~Sky_Theory_Scope() {
  const tagSkyTheories inside = record;
  record = before_;
  Note_Sky_Theories(inside);
}
