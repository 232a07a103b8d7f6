// Shift_JIS text from the window into code points for the date reader.
#include "calendar/date_text.h"
#include "text/cp932.h"

tagDateConversion Convert_Date_Text_Cp932(std::string_view cp932, const tagCalendarOptions& options) {
  return Convert_Date_Text(Cp932_To_Code_Points(std::string(cp932)), options);
}
