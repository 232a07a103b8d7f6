#include "line_answers.h"

#include <sorafumi/lines.h>

#include <string_view>

#include "day_values.h"

namespace sorafumi_python {

namespace {

// Items answered per release of the GIL: enough to make the release cheap,
// few enough that the answers waiting for their dicts stay small and Ctrl-C
// is felt within milliseconds.
constexpr std::size_t kBlock = 4096;

// The item sorted; a value whose own methods fail while it is read (a
// datetime whose time zone raises) is that item's error, not the list's.
DateItem list_item(const py::handle& value) {
  try {
    return date_item(value);
  } catch (py::error_already_set& e) {
    if (e.matches(PyExc_KeyboardInterrupt) || e.matches(PyExc_MemoryError)) throw;
    DateItem refused;
    refused.kind = DateItem::Kind::wrong_type;
    refused.refusal = "cannot read the value: " + std::string(py::str(e.type().attr("__name__"))) + ": " +
                      std::string(py::str(e.value()));
    return refused;
  }
}

Line read_line(const py::handle& value, bool first) {
  Line line{py::reinterpret_borrow<py::object>(value), list_item(value), false};
  DateItem& item = line.item;
  if (item.kind != DateItem::Kind::text) return line;
  // The batch's own cut: a line end, a first byte order mark, a line over the cap.
  const std::string_view text = item.text();
  const sorafumi::Line cut = sorafumi::line_of(text, first);
  const auto front = static_cast<std::size_t>(cut.text.data() - text.data());
  item.drop_front(front);
  item.drop_back(text.size() - front - cut.text.size());
  line.bytes = cut.bytes;
  line.too_long = cut.too_long;
  line.cut = item.text().size() != item.whole_size();
  return line;
}

void answer_date(Answer& a, const sorafumi::Options& options) {
  sorafumi::Result<sorafumi::DayAnswer> day = sorafumi::day(a.date, options);
  if (day) a.day = std::move(day).value();
  else if (day.error().code == sorafumi::ErrorCode::ephemeris) a.error = "the ephemeris failed on the day's answer: " + day.error().message;
  else a.error = day.error().message;
}

// What the batch makes of the item; needs no GIL.
Answer answer(const Line& line, const sorafumi::Options& options) {
  Answer a;
  const DateItem& item = line.item;
  switch (item.kind) {
    case DateItem::Kind::text: {
      if (std::string refusal = sorafumi::line_refusal({item.text(), line.bytes, line.too_long}); !refusal.empty()) {
        a.error = std::move(refusal);
        return a;
      }
      sorafumi::Result<sorafumi::ReadDate> read = sorafumi::read_date(item.text(), options);
      if (!read) {
        a.error = read.error().message;
        return a;
      }
      a.date = read->date;
      a.note = read->note;
      a.span = read->span;
      answer_date(a, options);
      return a;
    }
    case DateItem::Kind::civil:
      a.date = item.civil;
      answer_date(a, options);
      return a;
    case DateItem::Kind::absent:
    case DateItem::Kind::out_of_range:
    case DateItem::Kind::wrong_type:
      a.error = item.refusal;
      return a;
  }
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
void answer_block(const std::vector<Line>& lines, std::vector<Answer>& answers, const sorafumi::Options& options) {
  answers.clear();
  answers.reserve(lines.size());
  for (const Line& line : lines) answers.push_back(answer(line, options));
}

// A str item's echo is the str itself unless a line end was cut; any other
// item is echoed as it came.
py::object echo(const Line& line) { return line.cut ? text(line.item.text()) : line.original; }

py::object answer_dict(const Line& line, const Answer& a) {
  const Keys& k = keys();
  auto dict = py::reinterpret_steal<py::object>(PyDict_New());
  if (!dict) throw py::error_already_set();
  put(dict.ptr(), k.input, echo(line));
  if (!a.day) {
    put(dict.ptr(), k.error, text(a.error));
  } else {
    put_date(dict.ptr(), a.date);
    if (a.note) put(dict.ptr(), k.note, text(*a.note));
    if (a.span && PyDict_SetItemString(dict.ptr(), "span", span_dict(*a.span).ptr()) != 0) throw py::error_already_set();
    put(dict.ptr(), k.day, day_dict(*a.day));
  }
  return dict;
}

// Raises KeyboardInterrupt (or what the signal's handler raises) when a
// signal came since the last look.
void feel_signals() {
  if (PyErr_CheckSignals() != 0) throw py::error_already_set();
}

}  // namespace

void answer_items(const py::iterable& items, const BlockHandler& on_block, const sorafumi::Options& options) {
  // A str is an iterable of one-letter lines; it is surely one line meant for convert().
  if (py::isinstance<py::str>(items)) throw py::type_error("expected an iterable of dates, not a str (use convert() for one line)");
  const CollectorPause pause;
  std::vector<Line> lines;
  std::vector<Answer> answers;
  lines.reserve(kBlock);
  answers.reserve(kBlock);
  bool first = true;
  const auto flush = [&] {
    feel_signals();
    {
      py::gil_scoped_release unlocked;
      answer_block(lines, answers, options);
    }
    on_block(lines, answers);
    lines.clear();
    answers.clear();
  };
  for (const py::handle item : items) {
    lines.push_back(read_line(item, first));
    first = false;
    if (lines.size() == kBlock) flush();
  }
  if (!lines.empty()) flush();
  feel_signals();
}

py::object convert_line(const py::handle& item, const sorafumi::Options& options) {
  const Line line = read_line(item, true);
  Answer a;
  {
    py::gil_scoped_release unlocked;
    a = answer(line, options);
  }
  return answer_dict(line, a);
}

py::list convert_lines(const py::iterable& items, const sorafumi::Options& options) {
  py::list out;
  answer_items(items, [&](const std::vector<Line>& lines, const std::vector<Answer>& answers) {
    for (std::size_t i = 0; i < lines.size(); ++i) out.append(answer_dict(lines[i], answers[i]));
  }, options);
  return out;
}

}  // namespace sorafumi_python
