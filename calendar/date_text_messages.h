// What a conversion of a written date says in the window's message line, in
// Japanese and Shift_JIS like the rest of the window's text: the line that
// shows it, the note when the named era was not in force on the day, and each
// refusal. What programs and the terminal read, in UTF-8, is in
// calendar/date_reading_message.h.
#pragma once

#include <string>

#include "calendar/date_conversion.h"
#include "engine/jst_time.h"

// 天正10年6月2日 = 1582年6月21日（ユリウス暦）: the window's confirmation;
// 天明2年 = 1782年2月13日から1783年2月1日まで（ユリウス暦） for a year alone.
std::string Date_Conversion_Line_Japanese(const tagDateConversion& c);

// Empty unless the named era was not in force on the day.
std::string Date_Conversion_Note_Japanese(const tagDateConversion& c);

// The sentence naming why the text has no civil date; empty when it has one.
std::string Date_Refusal_Message_Japanese(const tagDateConversion& c);

// The paragraph of the command line's help that lists every accepted form.
std::string Date_Text_Help();
