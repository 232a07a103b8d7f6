// A day's answer as the plain values of `sorafumi-cli --json`'s "day".
#pragma once

#include <sorafumi/day.h>

#include "python_values.h"

namespace sorafumi_python {

// {"lunar_year", "lunar_month", "leap", "lunar_day", "era", "era_year",
// "emperor", "reign_year", "weekday", "rokuyou", "day_kanshi", "year_kanshi",
// "shuku", "holiday"}, None where the almanac has no value.
py::object day_dict(const sorafumi::DayAnswer& answer);

// "2023-04-19", "-666-03-01".
py::object date_str(const sorafumi::Date& date);
// {"from": "1782-02-12", "to": "1783-02-01"}: the days a month or a year alone names.
py::object span_dict(const sorafumi::DateSpan& span);

}  // namespace sorafumi_python
