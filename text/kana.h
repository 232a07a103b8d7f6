// Readings kept in half-width katakana (the one-byte kana of Shift_JIS,
// 0xA1 to 0xDF), written for programs in hiragana: ﾃﾝﾋﾟｮｳ is てんぴょう.
#pragma once

#include <string>
#include <string_view>

// The hiragana (UTF-8) of half-width katakana bytes of Shift_JIS; a voicing
// mark (ﾞ, ﾟ) joins the kana before it, ｰ stays ー, and any other byte is
// left out.
std::string Halfwidth_Kana_To_Hiragana(std::string_view cp932);
