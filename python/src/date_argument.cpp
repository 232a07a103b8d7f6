#include "date_argument.h"

#include <pybind11/pybind11.h>

namespace sorafumi_python {

namespace {

// datetime.date.toordinal() counts 0001-01-01 of the proleptic Gregorian
// calendar as 1; the day number (JDN) of that day is 1721426.
constexpr long kOrdinalToDayNumber = 1721425;

bool is_date(const py::handle& argument) {
  static const py::object date_type = py::module_::import("datetime").attr("date");
  return py::isinstance(argument, date_type);
}

}  // namespace

std::string utf8_of(const py::handle& str) {
  Py_ssize_t size = 0;
  if (const char* bytes = PyUnicode_AsUTF8AndSize(str.ptr(), &size)) return {bytes, static_cast<std::size_t>(size)};
  PyErr_Clear();
  // Bytes that were not UTF-8, carried as surrogates (os.fsdecode, a file
  // opened with errors="surrogateescape"), go back to the reader as they were,
  // which refuses them as not UTF-8; any other lone surrogate becomes '?'.
  PyObject* replaced = PyUnicode_AsEncodedString(str.ptr(), "utf-8", "surrogateescape");
  if (!replaced) {
    PyErr_Clear();
    replaced = PyUnicode_AsEncodedString(str.ptr(), "utf-8", "replace");
  }
  if (!replaced) throw py::error_already_set();
  const auto held = py::reinterpret_steal<py::bytes>(replaced);
  return std::string(held);
}

void raise_value_error(const sorafumi::Error& error) { throw py::value_error(error.message); }

sorafumi::ReadDate read_argument(const py::handle& argument) {
  if (py::isinstance<py::str>(argument)) {
    const std::string written = utf8_of(argument);
    sorafumi::Result<sorafumi::ReadDate> read = sorafumi::read_date(written);
    if (!read) raise_value_error(read.error());
    return std::move(read).value();
  }
  if (is_date(argument)) {
    // Python's dates are proleptic Gregorian; the almanac's are Julian up to
    // 1582-10-04. The day number is the same day in both.
    const long ordinal = argument.attr("toordinal")().cast<long>();
    const sorafumi::Date civil = sorafumi::civil_date(static_cast<std::int32_t>(ordinal + kOrdinalToDayNumber));
    return {civil, std::nullopt, std::nullopt};
  }
  throw py::type_error("expected a str (\"2023-04-19\" or a date of the Japanese calendar) or a datetime.date, not " +
                       std::string(py::str(py::type::handle_of(argument).attr("__name__"))));
}

}  // namespace sorafumi_python
