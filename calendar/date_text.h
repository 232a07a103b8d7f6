// Reads a date as people write it in an era, a reign or a lunar year:
//
//   天正10年6月2日   天正十年六月二日   元禄15年12月14日   元亀元年8月1日
//   推古天皇12年4月3日   (推古天皇)12年4月3日
//   旧暦2023年閏2月29日   旧二〇二三年閏二月二十九日   旧暦-525年8月20日
//
// Numbers are Arabic digits (half- or full-width) or kanji numerals: counting
// style up to 99 (一 to 九, 十, 二十三, 廿, 卅) and, for years, digit by digit
// with 〇 (二〇二三); 元 is year 1 of an era or reign. Only a lunar year may be
// negative (a half- or full-width minus). 閏 before the month names a leap
// month. Spaces may stand between the parts.
#pragma once

#include <string>
#include <string_view>

#include "calendar/date_conversion.h"

// A number written with more digits than this reads as this: as good as
// infinite for every range a date has. Messages say "too large" for it.
inline constexpr int kDateTextNumberCap = 99999999;

// The written date the text names, or kMalformed / kUnknownEra with the
// position or the name. Nothing else is checked here.
tagDateConversion Parse_Date_Text(std::u32string_view text);

// Reads and converts: the civil date of the text, or the refusal.
tagDateConversion Convert_Date_Text(std::u32string_view text, const tagCalendarOptions& options = {});

// The same for UTF-8 text (the command line); a byte that is not UTF-8 reads
// as U+FFFD and so cannot belong to a date.
tagDateConversion Convert_Date_Text_Utf8(std::string_view utf8, const tagCalendarOptions& options = {});

// Code points of UTF-8 text; malformed sequences become U+FFFD.
std::u32string Decode_Utf8(std::string_view utf8);

// The same for Shift_JIS (CP932) text, as the window's fields give it.
tagDateConversion Convert_Date_Text_Cp932(std::string_view cp932, const tagCalendarOptions& options = {});
