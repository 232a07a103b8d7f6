#include "calendar/date_text.h"

#include "calendar/tables/era_table.h"

namespace {

constexpr int kNumberCap = kDateTextNumberCap;

int arabic_digit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'０' && c <= U'９') return static_cast<int>(c - U'０');
  return -1;
}

int kanji_digit(char32_t c) {
  switch (c) {
    case U'〇': return 0;
    case U'一': return 1;
    case U'二': return 2;
    case U'三': return 3;
    case U'四': return 4;
    case U'五': return 5;
    case U'六': return 6;
    case U'七': return 7;
    case U'八': return 8;
    case U'九': return 9;
    default: return -1;
  }
}

// 十, 廿 and 卅 as tens.
int kanji_tens(char32_t c) {
  switch (c) {
    case U'十': return 1;
    case U'廿': return 2;
    case U'卅': return 3;
    default: return -1;
  }
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'　'; }
bool is_minus(char32_t c) { return c == U'-' || c == U'－' || c == U'−'; }

class Reader {
 public:
  explicit Reader(std::u32string_view text) : text_(text) {}

  std::size_t position() const { return pos_; }
  bool at_end() const { return pos_ >= text_.size(); }
  char32_t peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : U'\0';
  }
  std::u32string_view rest() const { return text_.substr(pos_ < text_.size() ? pos_ : text_.size()); }
  void advance(std::size_t n = 1) { pos_ += n; }

  void skip_spaces() {
    while (!at_end() && is_space(text_[pos_])) ++pos_;
  }

  bool take(char32_t c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }

  // A number: Arabic digits, or kanji in counting style, or (when
  // `digit_by_digit`) kanji digits one by one with 〇. False if none is here.
  bool number(bool digit_by_digit, int& value) {
    if (arabic_digit(peek()) >= 0) {
      long long v = 0;
      while (arabic_digit(peek()) >= 0) {
        v = v * 10 + arabic_digit(peek());
        if (v > kNumberCap) v = kNumberCap;
        advance();
      }
      value = static_cast<int>(v);
      return true;
    }
    if (kanji_tens(peek()) >= 0) {
      value = kanji_tens(peek()) * 10;
      advance();
      value += unit();
      return true;
    }
    if (kanji_digit(peek()) < 0) return false;
    const int first = kanji_digit(peek());
    advance();
    if (first > 0 && peek() == U'十') {  // 二十, 二十三
      advance();
      value = first * 10 + unit();
      return true;
    }
    value = first;
    if (!digit_by_digit) return true;
    while (kanji_digit(peek()) >= 0) {
      value = value * 10 + kanji_digit(peek());
      if (value > kNumberCap) value = kNumberCap;
      advance();
    }
    return true;
  }

 private:
  // The optional unit digit after the tens (1 to 9).
  int unit() {
    const int d = kanji_digit(peek());
    if (d <= 0) return 0;
    advance();
    return d;
  }

  std::u32string_view text_;
  std::size_t pos_ = 0;
};

template <std::size_t N>
std::size_t prefix_length(std::u32string_view text, const char32_t (&name)[N]) {
  std::size_t n = 0;
  while (n < N && name[n] != U'\0') {
    if (n >= text.size() || text[n] != name[n]) return 0;
    ++n;
  }
  return n;
}

// The era or reign whose name the text begins with; the longest wins (天平感宝
// over 天平). A reign may be written in parentheses, as the year labels show it.
bool read_name(Reader& in, tagWrittenDate& w) {
  const std::u32string_view text = in.rest();
  std::size_t best = 0;
  for (int i = 0; i < kEraCount; ++i) {
    if (Era_table[i].name[0] != text.front()) continue;
    const std::size_t n = prefix_length(text, Era_table[i].name);
    if (n > best) {
      best = n;
      w.kind = DateKind::kEra;
      w.table_index = i;
    }
  }
  const bool open = text.front() == U'(' || text.front() == U'（';
  const std::u32string_view inner = open ? text.substr(1) : text;
  for (int i = 0; i < kReignCount && !inner.empty(); ++i) {
    if (Reign_table[i].name[0] != inner.front()) continue;
    std::size_t n = prefix_length(inner, Reign_table[i].name);
    if (n == 0) continue;
    if (open) {
      if (n >= inner.size() || (inner[n] != U')' && inner[n] != U'）')) continue;
      n += 2;
    }
    if (n > best) {
      best = n;
      w.kind = DateKind::kReign;
      w.table_index = i;
    }
  }
  in.advance(best);
  return best > 0;
}

// What a text that names no era began with: up to its first number or space.
std::u32string unknown_name(std::u32string_view text) {
  std::u32string name;
  for (const char32_t c : text) {
    if (arabic_digit(c) >= 0 || kanji_digit(c) >= 0 || kanji_tens(c) >= 0 || is_space(c) || c == U'年' ||
        name.size() >= 16)
      break;
    name += c < 0x20 || c == 0x7F ? U'?' : c;
  }
  return name;
}

tagDateConversion malformed(tagDateConversion c, const Reader& in) {
  c.refusal = DateRefusal::kMalformed;
  c.text_position = static_cast<int>(in.position());
  return c;
}

}  // namespace

tagDateConversion Parse_Date_Text(std::u32string_view text) {
  tagDateConversion c;
  tagWrittenDate& w = c.written;
  Reader in(text);
  in.skip_spaces();
  if (in.at_end()) return malformed(c, in);

  bool lunar = false;
  if (in.take(U'旧')) {
    in.take(U'暦');
    lunar = true;
    w.kind = DateKind::kLunarYear;
    w.table_index = -1;
  } else if (!read_name(in, w)) {
    // A text that begins with a number (a civil Y-M-D, say) names no era at all.
    c.unknown = unknown_name(in.rest());
    if (c.unknown.empty()) return malformed(c, in);
    c.refusal = DateRefusal::kUnknownEra;
    return c;
  }

  in.skip_spaces();
  if (lunar) {
    const bool negative = is_minus(in.peek());
    if (negative) in.advance();
    if (!in.number(true, w.year)) return malformed(c, in);
    if (negative) w.year = -w.year;
  } else if (in.take(U'元')) {
    w.year = 1;
  } else if (!in.number(true, w.year)) {
    return malformed(c, in);
  }
  in.skip_spaces();
  if (!in.take(U'年')) return malformed(c, in);
  in.skip_spaces();
  w.leap = in.take(U'閏');
  in.skip_spaces();
  if (!in.number(false, w.month)) return malformed(c, in);
  in.skip_spaces();
  if (!in.take(U'月')) return malformed(c, in);
  in.skip_spaces();
  if (!in.number(false, w.day)) return malformed(c, in);
  in.skip_spaces();
  if (!in.take(U'日')) return malformed(c, in);
  in.skip_spaces();
  if (!in.at_end()) return malformed(c, in);
  return c;
}

tagDateConversion Convert_Date_Text(std::u32string_view text, const tagCalendarOptions& options) {
  const tagDateConversion parsed = Parse_Date_Text(text);
  if (parsed.refusal != DateRefusal::kNone) return parsed;
  return Convert_Written_Date(parsed.written, options);
}

std::u32string Decode_Utf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      c = b & 0x07;
    } else {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    bool ok = i + extra < utf8.size();
    std::size_t k = 1;
    for (; ok && k <= static_cast<std::size_t>(extra); ++k) {
      const auto t = static_cast<unsigned char>(utf8[i + k]);
      if ((t & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (ok && ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
               (c >= 0xD800 && c <= 0xDFFF)))
      ok = false;
    if (!ok) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    out += c;
    i += extra + 1;
  }
  return out;
}

tagDateConversion Convert_Date_Text_Utf8(std::string_view utf8, const tagCalendarOptions& options) {
  return Convert_Date_Text(Decode_Utf8(utf8), options);
}
