// sorafumi-cli --batch: one date per line in, one answer per line out, in
// order. A line is a civil Y-M-D or any text the single-date form takes; the
// answer is what `sorafumi-cli --json` says of that date ("date" and "day"),
// or the single-date form's error. A CR before the line's end and a UTF-8
// byte order mark before the first line are dropped.
//
//   {"input": "2023-04-19", "date": "2023-04-19", "day": {...}}
//   {"input": "2023-02-29", "error": "2023-02-29 does not exist: ..."}
//
// With `tsv`: a header, then one tab-separated line per input line.
#pragma once

#include <ctime>

#include "calendar/calendar_options.h"

// Exit status of a batch: every line converted, some line refused, or the
// output could not be written or the input read (the batch stops there).
inline constexpr int kBatchAllConverted = 0;
inline constexpr int kBatchInputOutputFailed = 1;
inline constexpr int kBatchSomeRefused = 2;

// Reads `in` (a file descriptor) to its end and writes to `out` (another); a
// failed read or write ends it with status 1 and one line on standard error
// naming the cause. `now` stands in for a date that needs one (none does
// today: an empty line is refused, not read as today).
int run_batch(int in, int out, bool tsv, std::time_t now, const tagCalendarOptions& options = {});
