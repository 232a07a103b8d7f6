#include "text/cp932.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace {

iconv_t descriptor(void* cd) { return static_cast<iconv_t>(cd); }

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

}  // namespace

Text_Converter::Text_Converter(const char* to, const char* from) {
  const iconv_t cd = iconv_open(to, from);
  if (cd == kNoDescriptor)
    throw Text_Conversion_Unavailable(std::string("iconv cannot convert ") + from + " to " + to + ": " +
                                      std::strerror(errno));
  cd_ = cd;
}

Text_Converter::~Text_Converter() { iconv_close(descriptor(cd_)); }

std::optional<std::string> Text_Converter::exact(const std::string& in) {
  const iconv_t cd = descriptor(cd_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string src_text = in;
  // A one-byte CP932 kana is three bytes of UTF-8.
  std::string out(in.size() * 3 + 16, '\0');
  char* src = src_text.data();
  char* dst = out.data();
  std::size_t src_left = src_text.size();
  std::size_t dst_left = out.size();
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) return std::nullopt;
  if (iconv(cd, nullptr, nullptr, &dst, &dst_left) == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

std::string Text_Converter::replacing(const std::string& in, const char* replacement, std::size_t skip) {
  const iconv_t cd = descriptor(cd_);
  std::string out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  std::vector<char> buf(in.size() * 2 + 16);
  while (src_left > 0) {
    char* dst = buf.data();
    std::size_t dst_left = buf.size();
    const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buf.data(), buf.size() - dst_left);
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or a truncated sequence at the end: replace one character.
    out += replacement;
    std::size_t n = skip;
    if (skip == 0) {
      n = 1;
      while (n < src_left && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) ++n;
    }
    n = n < src_left ? n : src_left;
    src += n;
    src_left -= n;
  }
  return out;
}

// An iconv descriptor keeps its shift state between calls, so each thread
// converts through descriptors of its own.
std::string Cp932_To_Utf8(const std::string& cp932) {
  thread_local Text_Converter to_utf8("UTF-8", "CP932");
  return to_utf8.replacing(cp932, "\xEF\xBF\xBD", 1);
}

std::string Utf8_To_Cp932(const std::string& utf8) {
  thread_local Text_Converter to_cp932("CP932", "UTF-8");
  return to_cp932.replacing(utf8, "?", 0);
}

std::optional<std::string> Utf8_To_Cp932_Exact(const std::string& utf8) {
  thread_local Text_Converter to_cp932("CP932", "UTF-8");
  return to_cp932.exact(utf8);
}

namespace {

// Four bytes of one UTF-32LE code unit.
std::string utf32le(char32_t c) {
  return {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF), static_cast<char>((c >> 16) & 0xFF),
          static_cast<char>((c >> 24) & 0xFF)};
}

}  // namespace

std::u32string Cp932_To_Code_Points(const std::string& cp932) {
  thread_local Text_Converter to_utf32("UTF-32LE", "CP932");
  std::u32string out;
  std::size_t i = 0;
  while (i < cp932.size()) {
    const std::size_t n = Is_Cp932_Lead_Byte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
    const std::optional<std::string> unit = to_utf32.exact(cp932.substr(i, n));
    if (!unit || unit->size() != 4) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    const auto b = [&](int k) { return static_cast<char32_t>(static_cast<unsigned char>((*unit)[k])); };
    out += b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    i += n;
  }
  return out;
}

std::optional<std::string> Code_Point_To_Cp932(char32_t c) {
  thread_local Text_Converter from_utf32("CP932", "UTF-32LE");
  return from_utf32.exact(utf32le(c));
}
