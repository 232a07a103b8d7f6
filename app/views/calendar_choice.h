// The reading of 2033-34 the window shows. Its selector sets it (and
// remembers it across runs); sorafumi-cli sets it for a picture. The views
// pass it down to the core as a value.
#pragma once

#include "calendar/calendar_options.h"

const tagCalendarOptions& Window_Calendar_Options();
void Set_Window_Calendar_Options(const tagCalendarOptions& options);
