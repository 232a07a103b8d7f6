#include "day_values.h"

namespace sorafumi_python {

namespace {

py::object optional_name(const std::optional<std::string>& value) { return value ? name(*value) : none(); }

py::object optional_number(const std::optional<int>& value) { return value ? integer(*value) : none(); }

}  // namespace

py::object day_dict(const sorafumi::DayAnswer& a) {
  const Keys& k = keys();
  auto dict = py::reinterpret_steal<py::object>(PyDict_New());
  if (!dict) throw py::error_already_set();
  PyObject* d = dict.ptr();
  if (a.lunar) {
    put(d, k.lunar_year, integer(a.lunar->year));
    put(d, k.lunar_month, integer(a.lunar->month));
    put(d, k.leap, boolean(a.lunar->leap));
    put(d, k.lunar_day, integer(a.lunar->day));
  } else {
    for (PyObject* absent : {k.lunar_year, k.lunar_month, k.leap, k.lunar_day}) put(d, absent, none());
  }
  put(d, k.era, optional_name(a.era));
  put(d, k.era_year, a.era ? optional_number(a.era_year) : none());
  put(d, k.emperor, optional_name(a.emperor));
  put(d, k.reign_year, a.emperor ? optional_number(a.reign_year) : none());
  put(d, k.weekday, name(a.weekday));
  put(d, k.rokuyou, optional_name(a.rokuyou));
  put(d, k.day_kanshi, name(a.day_kanshi));
  put(d, k.year_kanshi, name(a.year_kanshi));
  put(d, k.shuku, name(a.shuku));
  put(d, k.holiday, optional_name(a.holiday));
  return dict;
}

py::object date_str(const sorafumi::Date& date) { return text(sorafumi::date_text(date)); }

}  // namespace sorafumi_python
