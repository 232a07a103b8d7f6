// What each date field accepts, and how a field's value is taken up: a whole
// number within the field's range, stored as its double.
#pragma once

#include "app/toolkit/variant.h"
#include "calendar/accepted_ranges.h"

// What a field's text amounts to.
enum class tagFieldVerdict {
  kTaken,       // a whole number in range
  kEmpty,       // nothing but blanks
  kNotANumber,  // e.g. "abc", "2023年"
  kNotWhole,    // e.g. "2023.5": a fraction would select a day no table names
  kOutOfRange,  // a whole number outside the range
};

tagFieldVerdict field_verdict(const WSCvariant& value, tagFieldRange range);

// Stores the value's double in target when the verdict is kTaken and returns
// true; otherwise leaves target alone.
bool take_field_value(const WSCvariant& value, tagFieldRange range, double& target);
