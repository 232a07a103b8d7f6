#include "app/selection/date_ranges.h"

#include <cmath>
#include <string>

namespace {

// Only blanks: ASCII spaces and tabs, and the ideographic space (81 40).
bool is_blank(const std::string& cp932) {
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    if (cp932[i] == ' ' || cp932[i] == '\t') continue;
    if (cp932.compare(i, 2, "\x81\x40") == 0) {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

tagFieldVerdict field_verdict(const WSCvariant& value, tagFieldRange range) {
  double number = 0.0;
  if (!toolkit_parse_number(value.text(), number)) {
    return is_blank(value.text()) ? tagFieldVerdict::kEmpty : tagFieldVerdict::kNotANumber;
  }
  if (number != std::trunc(number)) return tagFieldVerdict::kNotWhole;
  const int n = static_cast<int>(value);
  if (n < range.low || n > range.high) return tagFieldVerdict::kOutOfRange;
  return tagFieldVerdict::kTaken;
}

bool take_field_value(const WSCvariant& value, tagFieldRange range, double& target) {
  if (field_verdict(value, range) != tagFieldVerdict::kTaken) return false;
  target = static_cast<double>(value);
  return true;
}
