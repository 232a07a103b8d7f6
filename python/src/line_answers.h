// The batch converter's answer for lines of text: {"input", "date", "day"}
// or {"input", "error"}, as `sorafumi-cli --batch` writes them; and the same
// for dates of every other kind the module takes.
#pragma once

#include <sorafumi/day.h>
#include <sorafumi/options.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "date_argument.h"
#include "python_values.h"

namespace sorafumi_python {

// One item of a list as the batch reads it: a str without its line end
// ("\n", "\r\n") and, first of all, without a UTF-8 byte order mark.
struct Line {
  py::object original;
  DateItem item;
  bool cut = false;  // the text is shorter than the str
  std::uint64_t bytes = 0;  // a str's line as long as the batch counts it
  bool too_long = false;    // over the batch's cap: refused, its start echoed
};

// What the library makes of an item; made without the GIL.
struct Answer {
  sorafumi::Date date;
  std::optional<sorafumi::DayAnswer> day;
  std::optional<std::string> note;  // the era was not in force on the day
  std::optional<sorafumi::DateSpan> span;  // a month or a year alone
  std::string error;                // set when there is no day
};

// Every item of the iterable read and answered in order, a block at a time:
// the library works without the GIL, then on_block (with the GIL) takes the
// block's items and answers. Ctrl-C (any signal whose handler raises) is
// felt between blocks, a few milliseconds apart.
using BlockHandler = std::function<void(const std::vector<Line>&, const std::vector<Answer>&)>;
void answer_items(const py::iterable& items, const BlockHandler& on_block, const sorafumi::Options& options = {});

// The answer for one item; a value that names no day gives an error answer.
py::object convert_line(const py::handle& line, const sorafumi::Options& options = {});

// The answers for every item of an iterable, in order.
py::list convert_lines(const py::iterable& lines, const sorafumi::Options& options = {});

}  // namespace sorafumi_python
