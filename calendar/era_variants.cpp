#include "calendar/era_variants.h"

const tagCharacterVariant Era_character_variants[] = {
    // Traditional forms (旧字体) and the variants documents use.
    {U'萬', U'万'}, {U'龜', U'亀'}, {U'國', U'国'}, {U'寳', U'宝'}, {U'寶', U'宝'}, {U'寚', U'宝'},
    {U'寬', U'寛'}, {U'壽', U'寿'}, {U'德', U'徳'}, {U'悳', U'徳'}, {U'應', U'応'}, {U'齊', U'斉'},
    {U'曆', U'暦'}, {U'祿', U'禄'}, {U'觀', U'観'}, {U'靈', U'霊'}, {U'顯', U'顕'}, {U'繼', U'継'},
    {U'體', U'体'}, {U'淸', U'清'}, {U'卽', U'即'},
    // CJK compatibility ideographs, which normalise to the unified ones.
    {U'\uF934', U'老'}, {U'\uF95F', U'寧'}, {U'\uF976', U'略'}, {U'\uF99F', U'烈'}, {U'\uF9A8', U'令'},
    {U'\uF9AA', U'寧'}, {U'\uF9DF', U'履'}, {U'\uFA08', U'行'}, {U'\uFA19', U'神'}, {U'\uFA1A', U'祥'},
    {U'\uFA1B', U'福'}, {U'\uFA1C', U'靖'}, {U'\uFA41', U'敏'}, {U'\uFA53', U'禎'}, {U'\uFAC8', U'靖'},
    {U'\U0002F82F', U'即'}, {U'\U0002F86F', U'寧'}, {U'\U0002F872', U'寿'}, {U'\U0002F8B2', U'成'},
    {U'\U0002F8C8', U'敏'}, {U'\U0002F956', U'福'}, {U'\U0002F9EE', U'開'},
};
const std::size_t kEraCharacterVariantCount = sizeof Era_character_variants / sizeof Era_character_variants[0];

char32_t Era_Table_Form(char32_t c) {
  // Every variant lies above the ASCII and kana a date is mostly written in.
  if (c < 0x4E00) return c;
  for (std::size_t i = 0; i < kEraCharacterVariantCount; ++i)
    if (Era_character_variants[i].variant == c) return Era_character_variants[i].table_form;
  return c;
}
