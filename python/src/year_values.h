// A year's almanac as the plain values of `sorafumi-cli --json`.
#pragma once

#include "python_values.h"

namespace sorafumi_python {

// {"terms", "phases", "precise", "holidays", "zassetsu"} of a civil year;
// ValueError for a year outside the almanac, TypeError for a non-int.
py::dict year_dict(const py::handle& year);

}  // namespace sorafumi_python
