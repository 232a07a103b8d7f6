// What a conversion of a written date says: the line that shows it, the note
// when the named era was not in force on the day, and each refusal, in
// English (the command line) and in Japanese (the window's message line).
// All texts are Shift_JIS like the rest of the program's text; the terminal
// gets them through the toolkit's UTF-8 conversion.
#pragma once

#include <string>

#include "calendar/date_conversion.h"
#include "engine/jst_time.h"

// 天正10年6月2日, 旧暦2023年閏2月29日, (推古天皇)12年4月3日.
std::string Written_Date_Text(const tagWrittenDate& written);

// Civil_Date_Text, 1582-06-21 (the year unpadded in astronomical numbering,
// -525-09-29): engine/jst_time.h.

// 天正10年6月2日 = 1582-06-21 (ユリウス暦); グレゴリオ暦 from 1582-10-15.
std::string Date_Conversion_Line(const tagDateConversion& c);

// 天正10年6月2日 = 1582年6月21日（ユリウス暦）: the window's confirmation.
std::string Date_Conversion_Line_Japanese(const tagDateConversion& c);

// Empty unless the named era was not in force on the day.
std::string Date_Conversion_Note(const tagDateConversion& c);
std::string Date_Conversion_Note_Japanese(const tagDateConversion& c);

// One line naming why the text has no civil date; empty when it has one.
std::string Date_Refusal_Message(const tagDateConversion& c);
std::string Date_Refusal_Message_Japanese(const tagDateConversion& c);

// The paragraph of the command line's help that lists every accepted form.
std::string Date_Text_Help();
