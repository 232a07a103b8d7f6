// The reference facts (tab-separated UTF-8 files under SORAFUMI_REFERENCE_DIR,
// the repository's data/ folder) for comparing the compiled tables with their
// source, texts as CP932.
#pragma once


#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "text/cp932.h"

namespace reference {

using Row = std::vector<std::string>;

// The data lines of `file` (header dropped), or nothing when it cannot be read.
inline std::optional<std::vector<Row>> read(const std::string& file) {
  std::ifstream in(std::string(SORAFUMI_REFERENCE_DIR) + "/" + file);
  if (!in) return std::nullopt;
  std::vector<Row> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    Row row;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

// A UTF-8 text as the CP932 bytes the tables hold; "?" if it cannot be converted.
inline std::string to_cp932(const std::string& utf8) { return Utf8_To_Cp932_Exact(utf8).value_or("?"); }

}  // namespace reference

// The facts are part of the repository: a missing file is a fault of the
// checkout or the build, never a reason to pass.
#define REQUIRE_REFERENCE(rows, file)                                                 \
  if (!(rows)) FAIL() << "reference facts not found: " << SORAFUMI_REFERENCE_DIR << "/" \
                      << (file)
