#include "calendar/civil_date_text.h"
#include "calendar/date_text.h"
#include "calendar/date_text_messages.h"
#include "lib/civil_check.h"
#include "lib/core_options.h"
#include "lib/refusal_text.h"
#include "lib/utf8_names.h"
#include "sorafumi/day.h"

namespace sorafumi {

namespace {

// "Y-M-D" as the command line reads it: blanks around it, full-width digits
// and signs and U+2212 taken.
std::optional<Date> civil_text(std::string_view text) {
  const std::optional<tagCivilDate> civil = Read_Civil_Date_Text(std::string(text));
  if (!civil) return std::nullopt;
  return Date{civil->year, civil->month, civil->day};
}

bool is_ascii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

ErrorCode code_of(DateRefusal refusal) {
  switch (refusal) {
    case DateRefusal::kMalformed: return ErrorCode::malformed;
    case DateRefusal::kLunarYearOutside:
    case DateRefusal::kPastAlmanac: return ErrorCode::out_of_range;
    case DateRefusal::kMissingMeijiDays:
    case DateRefusal::kDayOutOfRange:
    case DateRefusal::kNoSuchLeapMonth: return ErrorCode::no_such_day;
    default: return ErrorCode::refused;
  }
}

}  // namespace

namespace detail {

ErrorCode refusal_code(DateRefusal refusal) { return code_of(refusal); }

}  // namespace detail

Result<ReadDate> read_date(std::string_view text, const Options& options) {
  if (const std::optional<Date> civil = civil_text(text)) {
    if (std::optional<Error> refusal = detail::civil_refusal(*civil)) return *std::move(refusal);
    return ReadDate{*civil, std::nullopt, std::nullopt};
  }
  // Plain ASCII that is not Y-M-D was most likely meant as one.
  if (text.empty() || is_ascii(text))
    return Error{ErrorCode::malformed, detail::malformed_date_message(text)};
  const tagDateConversion c = Convert_Date_Text_Utf8(text, detail::calendar_options(options));
  if (c.refusal != DateRefusal::kNone)
    return Error{code_of(c.refusal), detail::written_date_message(text, detail::utf8(Date_Refusal_Message(c)))};
  ReadDate read{{c.civil.year, c.civil.month, c.civil.day}, detail::utf8(Date_Conversion_Line(c)), std::nullopt};
  if (const std::string note = Date_Conversion_Note(c); !note.empty()) read.note = detail::utf8(note);
  return read;
}

}  // namespace sorafumi
