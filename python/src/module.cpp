// The module `sorafumi`: what `sorafumi-cli --json` and `--batch` say, as
// plain Python values.
#include <pybind11/pybind11.h>

#include <sorafumi/day.h>
#include <sorafumi/version.h>

#include "date_argument.h"
#include "day_values.h"
#include "full_answer.h"
#include "line_answers.h"
#include "year_values.h"

namespace py = pybind11;
using namespace sorafumi_python;

namespace {

py::dict day(const py::handle& x, bool full) {
  const sorafumi::ReadDate read = read_argument(x);
  sorafumi::Result<sorafumi::DayAnswer> answer = [&] {
    py::gil_scoped_release unlocked;
    return sorafumi::day(read.date);
  }();
  if (!answer) raise_value_error(answer.error());
  if (full) return full_answer(read, py::isinstance<py::str>(x) ? utf8_of(x) : std::string(), *answer);
  py::dict out;
  put(out.ptr(), keys().date, date_str(read.date));
  if (read.span) out["span"] = span_dict(*read.span);
  put(out.ptr(), keys().day, day_dict(*answer));
  return out;
}

constexpr const char* kModuleDoc = R"(The almanac of the Japanese calendar (Sorafumi).

Every answer is plain Python data (dict, list, str, int, float, bool, None)
equal to what ``sorafumi-cli --json`` and ``sorafumi-cli --batch`` print.
Civil dates are those of the almanac: Julian up to 1582-10-04, Gregorian
from 1582-10-15, astronomical years from -666 (667 BC) to 2050. Names are
Japanese (令和, 赤口, 丁未, ...).

    >>> import sorafumi
    >>> sorafumi.day("2023-04-19")["day"]["rokuyou"]
    '赤口'
    >>> sorafumi.convert("天正10年6月2日")["date"]
    '1582-06-21'

Functions:
    day(x)              one day's answer (full=True: all of --json)
    convert(text)       the batch converter's answer for one line
    convert_many(lines) the same for many lines, in order
    year(y)             a year's solar terms, lunar phases, holidays and 雑節
)";

constexpr const char* kDayDoc = R"(day(x, *, full=False) -> dict

What the almanac says about one day: {"date": "Y-M-D", "day": {...}}, the
"day" object of ``sorafumi-cli --json``:

    lunar_year, lunar_month, leap, lunar_day   the old lunisolar date
    era, era_year, emperor, reign_year          e.g. '令和', 5, '今上', 5
    weekday, rokuyou, day_kanshi, year_kanshi, shuku, holiday

with None where the almanac has no value (no lunar date before -666-02-06,
no era in the years without one, no holiday on most days).

x is one of
    a str "Y-M-D" of the almanac's civil calendar: '2023-04-19', '-666-3-1';
    a str written in the Japanese calendar: '天正10年6月2日',
        '推古天皇12年4月3日', '旧暦2023年閏2月29日', 'R8.2.17', '元祿15年12月14日',
        or civil: '2023年4月19日', '2023/4/19', '20230419' (every form of
        docs/dates.md); a month or a year alone ('天明2年', '天保14年閏9月')
        answers its first day and adds "span": {"from": ..., "to": ...};
    a datetime.date (proleptic Gregorian, as Python counts): date(1582, 6, 21)
        is the almanac's 1582-06-11, the same day in the Julian calendar.

With full=True the answer is the whole object of ``sorafumi-cli --json``:
"date", "converted_from" and "note" (for a date written in the Japanese
calendar), "line", "terms", "phases", "grid", "precise", "almanac" (the
year's holidays and 雑節, the day's Moon age and rise and set times at the
almanac's place, 34.8°N 135°E) and "day".

Raises ValueError with sorafumi-cli's one-line message for a text that
names no day (a malformed text, 2023-02-29, a year outside -666 to 2050),
and TypeError for any other type.

    >>> sorafumi.day("2023-04-19")
    {'date': '2023-04-19', 'day': {'lunar_year': 2023, 'lunar_month': 2, 'leap': True, ...}}
)";

constexpr const char* kConvertDoc = R"(convert(text) -> dict

The answer ``sorafumi-cli --batch`` gives for one line of text:

    {"input": text, "date": "Y-M-D", "day": {...}}   when the line names a day
    ("span": {"from", "to"} after "date" for a month or a year alone)
    {"input": text, "error": "one-line message"}     when it does not

A line end ("\n" or "\r\n") is not part of the line, nor is a UTF-8 byte
order mark before it. An empty line is an error answer, not an exception.
Raises TypeError when text is not a str.

    >>> sorafumi.convert("2023-02-29")["error"]
    '2023-02-29 does not exist: 2023-02 has days 1 to 28 (Gregorian calendar)'
)";

constexpr const char* kConvertManyDoc = R"(convert_many(lines) -> list of dict

convert() for every str of an iterable (a list, a file opened as text, a
generator), in order: one answer per item, a line that names no day gives
its {"input", "error"} answer and the rest go on, as
``sorafumi-cli --batch`` does. Only the first line may carry a byte order
mark. The GIL is released while the library works, a block of lines at a
time.

Raises TypeError, naming the item's index, for an item that is not a str.

    >>> [a.get("date") for a in sorafumi.convert_many(["2023-04-19", "x", "令和5年4月19日"])]
    ['2023-04-19', None, '2023-04-19']
)";

constexpr const char* kYearDoc = R"(year(y) -> dict

A civil year's events as ``sorafumi-cli --json`` gives them for any of its
days:

    terms      the 24 solar terms as the almanac lists them, one str each:
               ' 小寒 2023/ 1/ 5 23:48:54' (listed JST instant)
    phases     the lunar phases, likewise
    precise    {"terms": [...], "phases": [...]}: for each listed event its
               true instant from the Swiss Ephemeris, {"name", "time",
               "traditional", "sigma_s", "date_differs", "date_uncertain"}
    holidays   the national holidays, [{"date", "name"}, ...]
    zassetsu   the 雑節 (節分, 彼岸, 土用, ...), [{"date", "name"}, ...]

The lists run from 1 January over 430 days. Raises ValueError for a year
outside -666 to 2050 and TypeError for anything but an int.
)";

}  // namespace

PYBIND11_MODULE(sorafumi, m) {
  // Each docstring opens with its own plain signature.
  py::options options;
  options.disable_function_signatures();
  m.doc() = kModuleDoc;
  m.attr("__version__") = sorafumi::version();
  m.def("day", &day, py::arg("x"), py::kw_only(), py::arg("full") = false, kDayDoc);
  m.def("convert", &convert_line, py::arg("text"), kConvertDoc);
  m.def("convert_many", &convert_lines, py::arg("lines"), kConvertManyDoc);
  m.def("year", &year_dict, py::arg("y"), kYearDoc);
}
