// The library's Options as the core's calendar options.
#pragma once

#include "calendar/calendar_options.h"
#include "sorafumi/options.h"

namespace sorafumi::detail {

// Both enums number a reading by its leap month.
inline tagCalendarOptions calendar_options(const Options& options) {
  tagCalendarOptions core;
  core.leap_2033 = static_cast<::Leap2033>(static_cast<int>(options.leap_2033));
  return core;
}

}  // namespace sorafumi::detail
