#include "line_answers.h"

#include <sorafumi/day.h>
#include <sorafumi/lines.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date_argument.h"
#include "day_values.h"

namespace sorafumi_python {

namespace {

// Lines answered per release of the GIL: enough to make the release cheap,
// few enough that the answers waiting for their dicts stay
// small.
constexpr std::size_t kBlock = 4096;

// One line as the batch reads it (sorafumi::line_of): without its line end
// ("\n", "\r\n", "\r"), the first line without a UTF-8 byte order mark, a
// line over the cap cut to its start.
struct Line {
  py::object original;
  // The UTF-8 text when the str cannot lend its own; on the heap, so that the
  // views stay good when the Line moves.
  std::unique_ptr<std::string> owned;
  std::string_view utf8;   // the whole str as UTF-8
  sorafumi::Line line;     // the line's text, its end cut off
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
    line.owned = std::make_unique<std::string>(utf8_of(item));
    line.utf8 = *line.owned;
  }
  const std::size_t full = line.utf8.size();
  line.line = sorafumi::line_of(line.utf8, first);
  line.cut = line.line.text.size() != full;
  return line;
}

struct Answer {
  sorafumi::Date date;
  std::optional<sorafumi::DayAnswer> day;
  std::optional<std::string> note;  // the era in force, when the named one was not
  std::string error;  // set when there is no day
};

// What the batch makes of the line; needs no GIL.
Answer answer(const sorafumi::Line& line, const sorafumi::Options& options) {
  Answer a;
  if (std::string refusal = sorafumi::line_refusal(line); !refusal.empty()) {
    a.error = std::move(refusal);
    return a;
  }
  const sorafumi::Result<sorafumi::ReadDate> read = sorafumi::read_date(line.text, options);
  if (!read) {
    a.error = read.error().message;
    return a;
  }
  a.date = read->date;
  a.note = read->note;
  sorafumi::Result<sorafumi::DayAnswer> day = sorafumi::day(a.date, options);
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

// The answers of a block, on the calling thread.
void answer_block(const std::vector<Line>& lines, std::vector<Answer>& answers, const sorafumi::Options& options) {
  answers.clear();
  answers.reserve(lines.size());
  for (const Line& line : lines) answers.push_back(answer(line.line, options));
}

py::object answer_dict(const Line& line, const Answer& a) {
  const Keys& k = keys();
  auto dict = py::reinterpret_steal<py::object>(PyDict_New());
  if (!dict) throw py::error_already_set();
  put(dict.ptr(), k.input, line.cut ? text(line.line.text) : line.original);
  if (!a.day) {
    put(dict.ptr(), k.error, text(a.error));
  } else {
    put_date(dict.ptr(), a.date);
    if (a.note) put(dict.ptr(), k.note, text(*a.note));
    put(dict.ptr(), k.day, day_dict(*a.day));
  }
  return dict;
}

}  // namespace

py::object convert_line(const py::handle& item, const sorafumi::Options& options) {
  const Line line = read_line(item, true);
  Answer a;
  {
    py::gil_scoped_release unlocked;
    a = answer(line.line, options);
  }
  return answer_dict(line, a);
}

py::list convert_lines(const py::iterable& items, const sorafumi::Options& options) {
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
      answer_block(lines, answers, options);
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
