#include "app/selection/date_selection.h"

#include "app/selection/date_entry.h"
#include "app/selection/entry_feedback.h"
#include "app/window/refresh.h"
#include "app/selection/selected_date.h"
#include "app/window/widgets.h"
#include "calendar/date_years.h"
#include "calendar/jst_date.h"

namespace {

bool following_today = false;

bool fields_show(const tagCivilDate& d) {
  return Date_Fields_Text(d.year, d.month, d.day) == Date_Fields_Text();
}

}  // namespace

tagCivilDate Selected_Date() {
  return {static_cast<int>(year_g), static_cast<int>(month_g), static_cast<int>(day_g)};
}

bool Following_Today() { return following_today; }

void Set_Selected_Date(const tagCivilDate& date, bool follow_today) {
  year_g = date.year;
  month_g = date.month;
  day_g = date.day;
  following_today = follow_today;
  write_date_fields(year_g, month_g, day_g);
  Clear_Field_Frames();
}

void Select_Date(const tagCivilDate& date, WSCbase* w, bool follow_today) {
  Set_Selected_Date(date, follow_today);
  wareki_refresh(w);
}

bool Commit_Date_Fields(WSCbase* w) {
  tagCivilDate typed{};
  std::string refusal;
  if (!read_date_fields(typed, refusal)) {
    Show_Error(refusal);
    return false;
  }
  const tagCivilDate shown = Date_Read_As(typed.year, typed.month, typed.day);
  Select_Date(shown, w, false);
  std::string note = Date_Read_As_Message(typed.year, typed.month, typed.day);
  if (note.empty()) note = Before_Month_Table_Message(shown.year, shown.month, shown.day);
  Show_Note(note);
  return true;
}

void Follow_Today(WSCbase* w) {
  if (!following_today) return;
  const tagCivilDate today = Jst_Date(date_entry_clock());
  const tagCivilDate selected = Selected_Date();
  if (today.year == selected.year && today.month == selected.month && today.day == selected.day) return;
  const bool rewrite = fields_show(selected);
  year_g = today.year;
  month_g = today.month;
  day_g = today.day;
  if (rewrite) write_date_fields(year_g, month_g, day_g);
  wareki_refresh(w);
}
