// The calendar's Shift_JIS names as UTF-8, for the library's answers.
#pragma once

#include <string>
#include <string_view>

namespace sorafumi::detail {

// Any Shift_JIS text as UTF-8, through a converter of the calling thread's
// own (a character without a counterpart becomes U+FFFD).
std::string utf8(const std::string& cp932);

// The name tables of the year-view line in UTF-8, built once.
struct NameTables {
  std::string weekday[7];
  std::string rokuyou[6];
  std::string kanshi[10][12];  // stem, branch
  std::string shuku[28];
  // The 暦注 of calendar/annotations.h.
  std::string juunichoku[12];
  std::string kyusei[9];
  std::string senjitsu[13];
  std::string kou[72];
};
const NameTables& name_tables();

// An era or emperor label of the calendar's tables (Shift_JIS text of static
// storage) in UTF-8, its blanks trimmed: each is converted once and kept
// (shared under a lock, remembered by each thread), found again by its address.
const std::string& label_utf8(const char* cp932);

}  // namespace sorafumi::detail
