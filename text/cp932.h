// Shift_JIS (CP932), the program's text, and UTF-8, the text of Qt, the
// terminal and the reference facts: the one conversion between them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// A lead byte of a two-byte CP932 character (a kanji, kana or full-width sign).
constexpr bool Is_Cp932_Lead_Byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The C library cannot convert between the two encodings at all.
class Text_Conversion_Unavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One iconv descriptor from one encoding to another.
class Text_Converter {
 public:
  // Throws Text_Conversion_Unavailable, naming both encodings, when iconv
  // knows no such conversion.
  Text_Converter(const char* to, const char* from);
  ~Text_Converter();
  Text_Converter(const Text_Converter&) = delete;
  Text_Converter& operator=(const Text_Converter&) = delete;

  // The whole text converted, or nothing when a character has no counterpart.
  std::optional<std::string> exact(const std::string& in);
  // Each character without a counterpart becomes `replacement`; `skip` bytes
  // of it are passed over (0: a UTF-8 sequence, its lead byte and continuations).
  std::string replacing(const std::string& in, const char* replacement, std::size_t skip);

 private:
  void* cd_;
};

// Conversions safe from any thread (each thread has its own descriptors);
// unconvertible characters become U+FFFD or '?'.
std::string Cp932_To_Utf8(const std::string& cp932);
std::string Utf8_To_Cp932(const std::string& utf8);
// A UTF-8 text as CP932, or nothing when some character has no CP932 code.
std::optional<std::string> Utf8_To_Cp932_Exact(const std::string& utf8);

// CP932 text as code points, one character at a time: a byte that starts no
// CP932 character reads as U+FFFD and the rest is still read.
std::u32string Cp932_To_Code_Points(const std::string& cp932);
// One code point as CP932, or nothing when it has no CP932 code.
std::optional<std::string> Code_Point_To_Cp932(char32_t c);
