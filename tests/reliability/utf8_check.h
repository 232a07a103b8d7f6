// Whether bytes are well-formed UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), written here apart from the program's
// own check so that the two can disagree (and named apart from it: the linker
// keeps one function of a name, whatever each returns).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

inline ::testing::AssertionResult Checked_Utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    char32_t c = 0;
    if (b < 0x80) n = 1, c = b;
    else if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07;
    bool good = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; good && k < n; ++k) {
      const auto t = static_cast<unsigned char>(text[i + k]);
      good = (t & 0xC0) == 0x80;
      c = (c << 6) | (t & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (good && (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) good = false;
    if (!good) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "\\x%02X", b);
      return ::testing::AssertionFailure() << "not UTF-8 at byte " << i << " (" << byte << ") of "
                                           << text.size() << ": ..." << std::string(text.substr(i > 20 ? i - 20 : 0, 40));
    }
    i += n;
  }
  return ::testing::AssertionSuccess();
}

// A UTF-8 literal as the bytes a program prints.
inline std::string Utf8_Bytes(const char8_t* text) { return reinterpret_cast<const char*>(text); }
