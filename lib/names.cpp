#include "sorafumi/names.h"

#include <unordered_set>

#include "calendar/day_answer.h"
#include "lib/utf8_names.h"

namespace sorafumi {

const CycleNames& cycle_names() {
  static const CycleNames names = [] {
    const detail::NameTables& t = detail::name_tables();
    CycleNames n;
    for (int i = 0; i < 7; ++i) n.weekday[i] = t.weekday[i];
    for (int i = 0; i < 6; ++i) n.rokuyou[i] = t.rokuyou[i];
    for (int i = 0; i < 60; ++i) n.kanshi[i] = t.kanshi[i % 10][i % 12];
    // The tables put 軫 first; the index counts from 角.
    for (int i = 0; i < 28; ++i) n.shuku[i] = t.shuku[(i + 1) % 28];
    for (int i = 0; i < 12; ++i) n.juunichoku[i] = t.juunichoku[i];
    for (int i = 0; i < 9; ++i) n.kyusei[i] = t.kyusei[i];
    for (int i = 0; i < 72; ++i) n.kou[i] = t.kou[i];
    return n;
  }();
  return names;
}

namespace {

// The labels as day() gives them, each once, in their order.
std::vector<std::string> names_of(const std::vector<const char*>& labels) {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (const char* label : labels) {
    const std::string& name = detail::label_utf8(label);
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

}  // namespace

const std::vector<std::string>& era_names() {
  static const std::vector<std::string> names = names_of(Day_Era_Labels());
  return names;
}

const std::vector<std::string>& emperor_names() {
  static const std::vector<std::string> names = names_of(Day_Emperor_Labels());
  return names;
}

}  // namespace sorafumi
