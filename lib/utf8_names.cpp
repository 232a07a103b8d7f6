#include "lib/utf8_names.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "calendar/tables/name_tables.h"
#include "text/cp932.h"

namespace sorafumi::detail {

std::string utf8(const std::string& cp932) {
  thread_local Text_Converter to_utf8("UTF-8", "CP932");
  return to_utf8.replacing(cp932, "\xEF\xBF\xBD", 1);
}

const NameTables& name_tables() {
  static const NameTables tables = [] {
    NameTables t;
    for (int i = 0; i < 7; ++i) t.weekday[i] = utf8(week_j[i]);
    for (int i = 0; i < 6; ++i) t.rokuyou[i] = utf8(_6you[i]);
    for (int s = 0; s < 10; ++s)
      for (int b = 0; b < 12; ++b) t.kanshi[s][b] = utf8(std::string(_10kan[s]) + _12shi[b]);
    for (int i = 0; i < 28; ++i) t.shuku[i] = utf8(_28shuku[i]);
    return t;
  }();
  return tables;
}

const std::string& label_utf8(std::string_view cp932) {
  static std::mutex guard;
  // Values live behind pointers, so a reference stays good while the map grows.
  static std::unordered_map<std::string, std::unique_ptr<const std::string>> kept;
  while (!cp932.empty() && cp932.front() == ' ') cp932.remove_prefix(1);
  while (!cp932.empty() && cp932.back() == ' ') cp932.remove_suffix(1);
  const std::lock_guard<std::mutex> lock(guard);
  auto it = kept.find(std::string(cp932));
  if (it == kept.end())
    it = kept.emplace(std::string(cp932), std::make_unique<const std::string>(utf8(std::string(cp932)))).first;
  return *it->second;
}

}  // namespace sorafumi::detail
