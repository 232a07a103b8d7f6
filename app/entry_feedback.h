// What the window tells the person about the date they entered: a refused
// field is framed in red and the message line says why, a day the calendar
// does not have says which day it became, and nothing shows when all is well.
#pragma once

#include <string>

#include "app/date_ranges.h"

class WSCvifield;

// One of the three date fields as it was read.
struct tagFieldReading {
  WSCvifield* field;
  const char* unit;  // "年", "月" or "日"
  tagFieldRange range;
  tagFieldVerdict verdict;
  std::string text;  // as typed, CP932
};

// The sentence that explains why a field was refused; empty when it was taken.
// 「2101年は範囲外です（-666年から2100年まで）」
std::string Field_Message(const tagFieldReading& reading);

// The sentence for a date the calendar reads as another day, e.g.
// 「2023年2月31日はないため、2023年3月3日を表示しています」; empty when the date exists.
std::string Date_Read_As_Message(int year, int month, int day);

// The sentence for a date the month table cannot name (before its first day,
// -666-02-06): 「-666年2月6日より前の日は旧暦の月がわかりません」; empty otherwise.
std::string Before_Month_Table_Message(int year, int month, int day);

// Frames each refused field in red and shows the first refusal's sentence, or
// else the read-as sentence of the selected date, or else the sentence for a
// date before the month table, or else nothing.
void Show_Entry_Feedback(const tagFieldReading (&readings)[3], double year, double month, double day);

// Shows one sentence in the message line (an empty text clears it).
void Show_Message(const std::string& cp932);

// Shows a sentence that stays, when the fields hold nothing to report, until
// the text of a field changes.
void Keep_Message(const std::string& cp932);
