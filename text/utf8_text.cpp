#include "text/utf8_text.h"

std::size_t Utf8_Character(std::string_view text, std::size_t i, char32_t& c) {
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

bool Is_Utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = Utf8_Character(text, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Utf8_Replacing_Invalid(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = Utf8_Character(text, i, c);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.data() + i, length);
      i += length;
    }
  }
  return out;
}
