#include "app/views/calendar_choice.h"

namespace {

tagCalendarOptions window_options;

}  // namespace

const tagCalendarOptions& Window_Calendar_Options() { return window_options; }

void Set_Window_Calendar_Options(const tagCalendarOptions& options) { window_options = options; }
