// sorafumi::read_date over lines of standard input, as a program linking the
// library calls it: one JSON line per input line, {"date", "span", "error"},
// for the test that compares every surface's answers (python/tests/
// test_read_surfaces.py). Lines are bytes, not necessarily UTF-8.
#include <sorafumi/day.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// A JSON string of UTF-8 text (the library's messages always are).
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const sorafumi::Result<sorafumi::ReadDate> read = sorafumi::read_date(line);
    if (!read) {
      std::cout << "{\"error\": " << quoted(read.error().message) << "}\n";
      continue;
    }
    std::cout << "{\"date\": " << quoted(sorafumi::date_text(read->date));
    if (read->span)
      std::cout << ", \"span\": {\"from\": " << quoted(sorafumi::date_text(read->span->from))
                << ", \"to\": " << quoted(sorafumi::date_text(read->span->to)) << "}";
    std::cout << "}\n";
  }
  return 0;
}
