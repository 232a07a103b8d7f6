// A date written as ISO 8601: the year of at least four digits, a minus sign
// before a negative year ("2023-04-19", "0604-05-06", "-0666-03-01"), so that
// every reader of ISO dates (Python's date.fromisoformat, pandas, SQL) takes
// it. The one writer of date strings for JSON, the library and Python.
#pragma once

#include <cstddef>

// Room for any int year: sign, ten digits and "-MM-DD".
inline constexpr std::size_t kIsoDateCapacity = 24;

// Writes the date at `out` (kIsoDateCapacity bytes at least, no terminating
// zero) and returns the end of what it wrote.
char* Write_Iso_Date(char* out, int year, int month, int day);
