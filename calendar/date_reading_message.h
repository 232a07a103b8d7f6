// What reading a date's text says to programs and to the terminal, in UTF-8:
// the conversion line, the note, and the one-line refusal that the command
// line, the library and the Python module all give for the same text. The
// window's Japanese sentences are in calendar/date_text_messages.h.
#pragma once

#include <string>
#include <string_view>

#include "calendar/date_conversion.h"

// 天正10年6月2日, 天保14年閏9月, (推古天皇)12年4月3日, 2023年; with the 干支 when written.
std::string Written_Date_Text(const tagWrittenDate& written);

// 天正10年6月2日 = 1582-06-21 (ユリウス暦); for a month or year alone,
// 天明2年 = 1782-02-13 to 1783-02-01 (ユリウス暦). Empty for a civil day,
// which needs no conversion.
std::string Date_Conversion_Line(const tagDateConversion& c);

// Empty unless the named era was not in force on the day.
std::string Date_Conversion_Note(const tagDateConversion& c);

// Why the conversion has no civil date, without the text; empty when it has one.
std::string Date_Refusal_Message(const tagDateConversion& c);

// The whole one-line refusal for `text` (the bytes as given): the text
// shortened and escaped (text/echoed_text.h), then why. Empty when accepted.
std::string Date_Reading_Message(std::string_view text, const tagDateConversion& c);

// A civil date outside the accepted years, months or days, or a day its
// month lacks: "2023-02-29 does not exist: 2023-02 has days 1 to 28
// (Gregorian calendar)". Empty when the almanac has the day.
std::string Civil_Date_Refusal(int year, int month, int day);

// The 干支 of a number 0 (甲子) to 59 (癸亥).
std::string Kanshi_Text(int kanshi);
