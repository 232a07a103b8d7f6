// Half-width katakana readings written as hiragana: the kana, the voicing
// marks that join the kana before them, and bytes that are no kana.
#include <gtest/gtest.h>

#include <string>

#include "text/kana.h"

namespace {

std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct KanaCase {
  const char* cp932;  // narrow literals here are Shift_JIS: half-width kana are one byte each
  const char8_t* hiragana;
};

TEST(Kana, HalfwidthReadingsAsHiragana) {
  const KanaCase cases[] = {
      {"ﾀｲｶ", u8"たいか"},
      {"ﾚｲﾜ", u8"れいわ"},
      {"ﾃﾝﾋﾟｮｳｶﾝﾎﾟｳ", u8"てんぴょうかんぽう"},      // ﾟ on ﾋ and ﾎ, small ｮ
      {"ｹﾞﾝﾛｸ", u8"げんろく"},                      // ﾞ on the か row
      {"ｼﾞﾝｷﾞ", u8"じんぎ"},
      {"ﾀﾞｲﾄﾞｳ", u8"だいどう"},                     // ﾞ on the た row: た and と
      {"ﾂﾞﾃﾞ", u8"づで"},
      {"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ", u8"ばびぶべぼ"},
      {"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", u8"ぱぴぷぺぽ"},
      {"ｳﾞ", u8"ゔ"},
      {"ｯﾞｱﾞﾅﾟ", u8"っあな"},                       // a mark no kana takes is left out
      {"ｰｦﾝ", u8"ーをん"},
      {"ﾞｶ", u8"か"},                               // a mark with no kana before it
      {"", u8""},
      {"a1 \x82\xa0", u8""},                        // ASCII and a two-byte character: no kana
  };
  for (const KanaCase& c : cases) EXPECT_EQ(Halfwidth_Kana_To_Hiragana(c.cp932), utf8(c.hiragana)) << c.cp932;
}

}  // namespace
