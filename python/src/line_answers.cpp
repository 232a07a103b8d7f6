#include "line_answers.h"

#include <sorafumi/day.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date_argument.h"
#include "day_values.h"

namespace sorafumi_python {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Lines answered per release of the GIL: enough to make the release cheap,
// few enough that the answers waiting for their dicts stay
// small.
constexpr std::size_t kBlock = 4096;

// One line as the batch reads it: without its line end ("\n", "\r\n"), and
// the first line without a UTF-8 byte order mark.
struct Line {
  py::object original;
  std::string owned;       // the UTF-8 text when the str cannot lend its own
  std::string_view utf8;   // the line's text, its end cut off
  bool cut = false;        // the text is shorter than the str
};

Line read_line(const py::handle& item, bool first) {
  if (!py::isinstance<py::str>(item))
    throw py::type_error("expected a str (one line of text), not " +
                         std::string(py::str(py::type::handle_of(item).attr("__name__"))));
  Line line;
  line.original = py::reinterpret_borrow<py::object>(item);
  Py_ssize_t size = 0;
  if (const char* bytes = PyUnicode_AsUTF8AndSize(item.ptr(), &size)) {
    // The str keeps its UTF-8 form as long as it lives, which the Line sees to.
    line.utf8 = std::string_view(bytes, static_cast<std::size_t>(size));
  } else {
    PyErr_Clear();
    line.owned = utf8_of(item);
    line.utf8 = line.owned;
  }
  const std::size_t full = line.utf8.size();
  if (first && line.utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.utf8.remove_prefix(kByteOrderMark.size());
  if (!line.utf8.empty() && line.utf8.back() == '\n') line.utf8.remove_suffix(1);
  if (!line.utf8.empty() && line.utf8.back() == '\r') line.utf8.remove_suffix(1);
  line.cut = line.utf8.size() != full;
  return line;
}

struct Answer {
  sorafumi::Date date;
  std::optional<sorafumi::DateSpan> span;  // a month or a year alone
  std::optional<sorafumi::DayAnswer> day;
  std::string error;  // set when there is no day
};

// What the batch makes of the line; needs no GIL.
Answer answer(std::string_view line) {
  Answer a;
  if (line.empty()) {
    a.error = "empty line: expected a date";
    return a;
  }
  const sorafumi::Result<sorafumi::ReadDate> read = sorafumi::read_date(line);
  if (!read) {
    a.error = read.error().message;
    return a;
  }
  a.date = read->date;
  a.span = read->span;
  sorafumi::Result<sorafumi::DayAnswer> day = sorafumi::day(a.date);
  if (!day) a.error = "the ephemeris failed on the day's answer: " + day.error().message;
  else a.day = std::move(day).value();
  return a;
}

// The cyclic collector off while the answers are made: the dicts of a long
// list hold no cycles, and a collection every few hundred of them would scan
// all that came before, again and again.
class CollectorPause {
 public:
  CollectorPause() : was_enabled_(PyGC_Disable() == 1) {}
  ~CollectorPause() {
    if (was_enabled_) PyGC_Enable();
  }
  CollectorPause(const CollectorPause&) = delete;
  CollectorPause& operator=(const CollectorPause&) = delete;

 private:
  bool was_enabled_;
};

// The answers of a block. One thread: the library keeps its caches under
// locks that every day takes, so more threads wait more than they work.
void answer_block(const std::vector<Line>& lines, std::vector<Answer>& answers) {
  answers.clear();
  answers.reserve(lines.size());
  for (const Line& line : lines) answers.push_back(answer(line.utf8));
}

py::object answer_dict(const Line& line, const Answer& a) {
  const Keys& k = keys();
  auto dict = py::reinterpret_steal<py::object>(PyDict_New());
  if (!dict) throw py::error_already_set();
  put(dict.ptr(), k.input, line.cut ? text(line.utf8) : line.original);
  if (!a.day) {
    put(dict.ptr(), k.error, text(a.error));
  } else {
    put(dict.ptr(), k.date, date_str(a.date));
    if (a.span && PyDict_SetItemString(dict.ptr(), "span", span_dict(*a.span).ptr()) != 0) throw py::error_already_set();
    put(dict.ptr(), k.day, day_dict(*a.day));
  }
  return dict;
}

}  // namespace

py::object convert_line(const py::handle& item) {
  const Line line = read_line(item, true);
  Answer a;
  {
    py::gil_scoped_release unlocked;
    a = answer(line.utf8);
  }
  return answer_dict(line, a);
}

py::list convert_lines(const py::iterable& items) {
  // A str is an iterable of one-letter lines; it is surely one line meant for convert().
  if (py::isinstance<py::str>(items)) throw py::type_error("expected an iterable of str, not a str (use convert() for one line)");
  const CollectorPause pause;
  py::list out;
  std::vector<Line> lines;
  std::vector<Answer> answers;
  lines.reserve(kBlock);
  answers.reserve(kBlock);
  bool first = true;
  const auto flush = [&] {
    {
      py::gil_scoped_release unlocked;
      answer_block(lines, answers);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) out.append(answer_dict(lines[i], answers[i]));
    lines.clear();
    answers.clear();
  };
  std::size_t index = 0;
  for (const py::handle item : items) {
    try {
      lines.push_back(read_line(item, first));
    } catch (py::type_error& e) {
      throw py::type_error("item " + std::to_string(index) + ": " + e.what());
    }
    first = false;
    ++index;
    if (lines.size() == kBlock) flush();
  }
  if (!lines.empty()) flush();
  return out;
}

}  // namespace sorafumi_python
