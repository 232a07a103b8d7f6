#include "text/echoed_text.h"

#include <cstdio>

#include "text/utf8_text.h"

namespace {

bool is_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x200E && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
}

std::string escaped(const char* format, unsigned value) {
  char text[12];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

bool is_utf8(std::string_view bytes) { return Is_Utf8(bytes); }

std::string utf8_of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string echoed_text(std::string_view bytes, std::size_t limit) {
  std::string out;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < bytes.size(); ++shown) {
    if (shown == limit) return out + "\xE2\x80\xA6";  // …
    char32_t c = 0;
    const std::size_t length = Utf8_Character(bytes, i, c);
    if (length == 0) {
      out += escaped("\\x%02X", static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    if (!is_control(c)) out.append(bytes.substr(i, length));
    else out += c < 0x80 ? escaped("\\x%02X", static_cast<unsigned>(c)) : escaped("\\u%04X", static_cast<unsigned>(c));
    i += length;
  }
  return out;
}
