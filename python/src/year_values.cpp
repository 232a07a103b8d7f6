#include "year_values.h"

#include <sorafumi/year.h>
#include <sorafumi/year_lists.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "date_argument.h"
#include "day_values.h"

namespace sorafumi_python {

namespace {

template <class T>
T checked(sorafumi::Result<T> result) {
  if (!result) raise_value_error(result.error());
  return std::move(result).value();
}

py::list lines(const std::vector<std::string>& texts) {
  py::list out;
  for (const std::string& t : texts) out.append(text(t));
  return out;
}

// The figure the command line prints, one decimal, read back as a float.
py::object one_decimal(double value) {
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.1f", value);
  return py::float_(std::strtod(printed, nullptr));
}

py::list true_list(const std::vector<sorafumi::TrueEvent>& events) {
  const Keys& k = keys();
  py::list out;
  for (const sorafumi::TrueEvent& e : events) {
    py::dict item;
    put(item.ptr(), k.name, name(e.name));
    put(item.ptr(), k.time, text(sorafumi::jst_text(e.instant)));
    put(item.ptr(), k.traditional, e.traditional ? text(sorafumi::jst_text(*e.traditional)) : none());
    put(item.ptr(), k.sigma_s, one_decimal(e.sigma_s));
    put(item.ptr(), k.date_differs, boolean(e.date_differs));
    put(item.ptr(), k.date_uncertain, boolean(e.date_uncertain));
    out.append(std::move(item));
  }
  return out;
}

py::list named_days(const std::vector<sorafumi::NamedDay>& days) {
  const Keys& k = keys();
  py::list out;
  for (const sorafumi::NamedDay& d : days) {
    py::dict item;
    put(item.ptr(), k.date, date_str(d.date));
    put(item.ptr(), k.name, name(d.name));
    out.append(std::move(item));
  }
  return out;
}

int year_number(const py::handle& year) {
  long long value = 0;
  bool overflow = false;
  if (!whole_number(year, value, overflow))
    throw py::type_error("expected an int year, not " + std::string(py::str(py::type::handle_of(year).attr("__name__"))));
  if (!overflow && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
    return static_cast<int>(value);
  // Too large for the library to be asked: its message, with the number as given.
  throw py::value_error("year " + std::string(py::str(year)) + " is out of range: the accepted years are " +
                        std::to_string(sorafumi::first_year()) + " to " + std::to_string(sorafumi::last_year()));
}

}  // namespace

py::dict year_dict(const py::handle& year_argument) { return year_dict_of(year_number(year_argument)); }

py::dict year_dict_of(int year) {
  std::optional<sorafumi::Result<sorafumi::YearListLines>> listed;
  std::optional<sorafumi::Result<sorafumi::TrueYearEvents>> truth;
  std::optional<sorafumi::Result<std::vector<sorafumi::NamedDay>>> holidays, zassetsu;
  {
    py::gil_scoped_release unlocked;
    listed = sorafumi::year_list_lines(year);
    if (*listed) truth = sorafumi::true_events(year);
    if (truth && *truth) holidays = sorafumi::holidays(year);
    if (holidays && *holidays) zassetsu = sorafumi::zassetsu(year);
  }
  const sorafumi::YearListLines list = checked(std::move(*listed));
  const sorafumi::TrueYearEvents precise = checked(std::move(*truth));
  const Keys& k = keys();
  py::dict out;
  put(out.ptr(), k.terms, lines(list.solar_terms));
  put(out.ptr(), k.phases, lines(list.lunar_phases));
  py::dict precise_dict;
  put(precise_dict.ptr(), k.terms, true_list(precise.solar_terms));
  put(precise_dict.ptr(), k.phases, true_list(precise.lunar_phases));
  put(out.ptr(), k.precise, std::move(precise_dict));
  put(out.ptr(), k.holidays, named_days(checked(std::move(*holidays))));
  put(out.ptr(), k.zassetsu, named_days(checked(std::move(*zassetsu))));
  return out;
}

}  // namespace sorafumi_python
