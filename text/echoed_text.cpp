#include "text/echoed_text.h"

#include <cstdio>

namespace {

// The length of the well-formed UTF-8 character at text[i] and its code
// point, or 0 when the byte there starts none (overlong forms, surrogates
// and values past U+10FFFF included).
std::size_t utf8_character(std::string_view text, std::size_t i, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) {
    c = b;
    return 1;
  }
  std::size_t length;
  char32_t min;
  if (b >= 0xC2 && b <= 0xDF) length = 2, min = 0x80, c = b & 0x1F;
  else if (b >= 0xE0 && b <= 0xEF) length = 3, min = 0x800, c = b & 0x0F;
  else if (b >= 0xF0 && b <= 0xF4) length = 4, min = 0x10000, c = b & 0x07;
  else return 0;
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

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

bool is_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const std::size_t length = utf8_character(bytes, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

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
    const std::size_t length = utf8_character(bytes, i, c);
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
