// A year's almanac as the plain values of `sorafumi-cli --json`.
#pragma once

#include "python_values.h"

namespace sorafumi_python {

// {"terms", "phases", "precise", "holidays", "zassetsu"} of a civil year;
// ValueError for a year outside the almanac, TypeError for a non-int.
py::dict year_dict(const py::handle& year);

// The same for a year already checked to be an int, for day(x, full=True).
py::dict year_dict_of(int year);

}  // namespace sorafumi_python
