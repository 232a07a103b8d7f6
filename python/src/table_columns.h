// Many dates as columns, one row per date in order, for data work: built in
// one pass into arrays, never a dict per row.
#pragma once

#include <sorafumi/options.h>

#include "python_values.h"

namespace sorafumi_python {

// {"input": [...], "date": [...], "jdn": [...], ...}: plain lists, None where
// a row has no value. Needs neither numpy nor pandas.
py::dict columns(const py::iterable& values, const sorafumi::Options& options = {});

// The same columns as a pandas DataFrame with typed columns (nullable Int32,
// boolean, string, datetime64[ns]); a Series' index is kept.
py::object frame(const py::iterable& values, const sorafumi::Options& options = {});

}  // namespace sorafumi_python
