#include "text/kana.h"

namespace {

// Shift_JIS 0xA6 (ｦ) to 0xDD (ﾝ), in the order of JIS X 0201, as hiragana code
// points; ｰ (0xB0) as the long vowel mark, which has no hiragana of its own.
constexpr char32_t kHiragana[] = {
    U'を', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'ゃ', U'ゅ', U'ょ', U'っ', U'ー', U'あ', U'い', U'う',
    U'え', U'お', U'か', U'き', U'く', U'け', U'こ', U'さ', U'し', U'す', U'せ', U'そ', U'た', U'ち',
    U'つ', U'て', U'と', U'な', U'に', U'ぬ', U'ね', U'の', U'は', U'ひ', U'ふ', U'へ', U'ほ', U'ま',
    U'み', U'む', U'め', U'も', U'や', U'ゆ', U'よ', U'ら', U'り', U'る', U'れ', U'ろ', U'わ', U'ん',
};
constexpr unsigned char kFirst = 0xA6;
constexpr unsigned char kLast = 0xDD;
constexpr unsigned char kVoiced = 0xDE;      // ﾞ
constexpr unsigned char kSemiVoiced = 0xDF;  // ﾟ

// か to と (but not っ) and は to ほ take ﾞ as the next code point; は to ほ
// take ﾟ as the one after; う takes ﾞ as ゔ.
char32_t with_mark(char32_t kana, unsigned char mark) {
  const bool ha_row = kana >= U'は' && kana <= U'ほ' && (kana - U'は') % 3 == 0;
  if (mark == kSemiVoiced) return ha_row ? kana + 2 : kana;
  if (kana == U'う') return U'ゔ';
  if (ha_row) return kana + 1;
  const bool ka_to_to = kana >= U'か' && kana <= U'と' && kana != U'っ' && (kana - U'か') % 2 == 0;
  return ka_to_to || kana == U'つ' || kana == U'て' || kana == U'と' ? kana + 1 : kana;
}

void append_utf8(std::string& out, char32_t c) {
  // Hiragana and ー are three bytes each.
  out += static_cast<char>(0xE0 | (c >> 12));
  out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string Halfwidth_Kana_To_Hiragana(std::string_view cp932) {
  std::u32string kana;
  for (const char ch : cp932) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= kFirst && b <= kLast) kana += kHiragana[b - kFirst];
    else if ((b == kVoiced || b == kSemiVoiced) && !kana.empty()) kana.back() = with_mark(kana.back(), b);
  }
  std::string out;
  for (const char32_t c : kana) append_utf8(out, c);
  return out;
}
