#include "app/era_entry.h"

#include <string>

#include "app/date_entry.h"
#include "app/entry_feedback.h"
#include "app/procedures.h"
#include "app/views/calendar_choice.h"
#include "app/widgets.h"
#include "calendar/date_text.h"
#include "calendar/date_text_messages.h"

namespace {

constexpr const char* kRefusedFrame = "#ff0000";

}  // namespace

void convert_era_date(WSCbase* w) {
  const std::string text = newvifi_018->getProperty(WSNlabelString()).text();
  const tagDateConversion c = Convert_Date_Text_Cp932(text, Window_Calendar_Options());
  if (c.refusal != DateRefusal::kNone) {
    newvifi_018->setPropertyV(WSNframeColor(), kRefusedFrame);
    // Kept through the timer's redraws until a date field changes.
    Keep_Message(Date_Refusal_Message_Japanese(c));
    return;
  }
  newvifi_018->setPropertyV(WSNframeColor(), "");
  write_date_fields(c.civil.year, c.civil.month, c.civil.day);
  wareki(w);
  // After wareki, whose feedback on the fields would clear it; an empty note
  // also clears what an earlier refusal left.
  Keep_Message(Date_Conversion_Note_Japanese(c));
}
