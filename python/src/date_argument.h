// What day() accepts: a "Y-M-D" string, a written date of the Japanese
// calendar, or a datetime.date.
#pragma once

#include <sorafumi/day.h>

#include "python_values.h"

namespace sorafumi_python {

// The date the argument names, read as `sorafumi-cli DATE` reads it. Raises
// ValueError with the command line's message for text that names no day,
// TypeError for anything but str and datetime.date.
sorafumi::ReadDate read_argument(const py::handle& argument, const sorafumi::Options& options = {});

// A text's UTF-8 bytes; a lone surrogate (which no file's text holds)
// becomes U+FFFD, so that the text is still answered.
std::string utf8_of(const py::handle& str);

// Raises ValueError with the library's one-line message.
[[noreturn]] void raise_value_error(const sorafumi::Error& error);

}  // namespace sorafumi_python
