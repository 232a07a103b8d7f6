// The batch converter's answer for lines of text: {"input", "date", "day"}
// or {"input", "error"}, as `sorafumi-cli --batch` writes them.
#pragma once

#include <sorafumi/options.h>

#include "python_values.h"

namespace sorafumi_python {

// The answer for one line (a str; TypeError otherwise).
// The options choose the reading of 2033 (day_values.h: options_of).
py::object convert_line(const py::handle& line, const sorafumi::Options& options = {});

// The answers for every item of an iterable of str, in order. The library
// works without the GIL, a block of lines at a time.
py::list convert_lines(const py::iterable& lines, const sorafumi::Options& options = {});

}  // namespace sorafumi_python
