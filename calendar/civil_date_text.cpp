#include "calendar/civil_date_text.h"

#include <cctype>

namespace {

// Reads between one and max_digits decimal digits at text[pos] into value;
// advances pos past them.
bool read_digits(const std::string& text, std::size_t& pos, int max_digits, int& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    if (static_cast<int>(pos - start) == max_digits) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

bool read_dash(const std::string& text, std::size_t& pos) {
  if (pos >= text.size() || text[pos] != '-') return false;
  ++pos;
  return true;
}

// The ASCII character a full-width character (as an input method in
// Japanese mode types it) stands for in a date, or 0. The signs come as
// U+FF0D FULLWIDTH HYPHEN-MINUS or U+2212 MINUS SIGN, and U+FF0B.
char ascii_of_wide(const std::string& text, std::size_t pos, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return pos + k < text.size() ? static_cast<unsigned char>(text[pos + k]) : 0; };
  length = 3;
  if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90 && byte(2) <= 0x99)
    return static_cast<char>('0' + (byte(2) - 0x90));
  if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) == 0x8D) return '-';
  if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) == 0x8B) return '+';
  if (byte(0) == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) return '-';
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return ' ';  // ideographic space
  length = 1;
  return 0;
}

}  // namespace

std::string Civil_Date_Ascii(const std::string& text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = 1;
    const char wide = ascii_of_wide(text, pos, length);
    out += wide != 0 ? wide : text[pos] == '\t' ? ' ' : text[pos];
    pos += length;
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') + 1 - first);
}

std::optional<tagCivilDate> Read_Civil_Date_Text(const std::string& typed) {
  const std::string text = Civil_Date_Ascii(typed);
  std::size_t pos = 0;
  int sign = 1;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    sign = text[pos] == '-' ? -1 : 1;
    ++pos;
  }
  tagCivilDate date{};
  if (!read_digits(text, pos, 4, date.year) || !read_dash(text, pos) || !read_digits(text, pos, 2, date.month) ||
      !read_dash(text, pos) || !read_digits(text, pos, 2, date.day) || pos != text.size())
    return std::nullopt;
  date.year *= sign;
  return date;
}
