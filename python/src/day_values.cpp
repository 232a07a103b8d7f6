#include "day_values.h"

#include <charconv>

namespace sorafumi_python {

namespace {

py::object optional_name(const std::optional<std::string>& value) { return value ? name(*value) : none(); }

py::object optional_number(const std::optional<int>& value) { return value ? integer(*value) : none(); }

}  // namespace

namespace {

// Every key in the order of the command line's JSON, each None: copying it
// gives a dict of the right size at once, its keys in that order.
PyObject* day_template() {
  static PyObject* const made = [] {
    const Keys& k = keys();
    PyObject* d = PyDict_New();
    if (!d) throw py::error_already_set();
    for (PyObject* key : {k.lunar_year, k.lunar_month, k.leap, k.lunar_day, k.era, k.era_year, k.emperor,
                          k.reign_year, k.weekday, k.rokuyou, k.day_kanshi, k.year_kanshi, k.shuku, k.holiday})
      if (PyDict_SetItem(d, key, Py_None) != 0) throw py::error_already_set();
    return d;
  }();
  return made;
}

}  // namespace

py::object day_dict(const sorafumi::DayAnswer& a) {
  const Keys& k = keys();
  auto dict = py::reinterpret_steal<py::object>(PyDict_Copy(day_template()));
  if (!dict) throw py::error_already_set();
  PyObject* d = dict.ptr();
  if (a.lunar) {
    put(d, k.lunar_year, integer(a.lunar->year));
    put(d, k.lunar_month, integer(a.lunar->month));
    put(d, k.leap, boolean(a.lunar->leap));
    put(d, k.lunar_day, integer(a.lunar->day));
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

py::object span_dict(const sorafumi::DateSpan& span) {
  py::dict out;
  out["from"] = date_str(span.from);
  out["to"] = date_str(span.to);
  return out;
}

py::object date_str(const sorafumi::Date& date) {
  // As date_text() writes it, without a std::string per day: the year a
  // plain signed number, month and day in two digits.
  char buffer[24];
  char* end = std::to_chars(buffer, buffer + 12, date.year).ptr;
  for (const int part : {date.month, date.day}) {
    *end++ = '-';
    *end++ = static_cast<char>('0' + part / 10 % 10);
    *end++ = static_cast<char>('0' + part % 10);
  }
  return text({buffer, static_cast<std::size_t>(end - buffer)});
}

}  // namespace sorafumi_python
