#include "table_columns.h"

#include <pybind11/numpy.h>

#include <datetime.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "day_values.h"
#include "line_answers.h"

namespace sorafumi_python {

namespace {

// Each column is one line of kColumns: its name and how a row's value is
// found. Kinds: a text made for the row, one of the almanac's names (shared
// strs), a whole number, a yes/no, a day (the proleptic Gregorian day of a
// day number).
using TextOf = PyObject* (*)(const Line&, const Answer&);  // a new reference, or nullptr for none
using NameOf = const std::string* (*)(const sorafumi::DayAnswer&);
using WholeOf = std::optional<std::int32_t> (*)(const Answer&);
using FlagOf = std::optional<bool> (*)(const Answer&);
struct DayOf {
  WholeOf day_number;
};
struct ColumnSpec {
  const char* name;
  std::variant<TextOf, NameOf, WholeOf, FlagOf, DayOf> of;
};

PyObject* new_text(std::string_view utf8) { return text(utf8).release().ptr(); }

const std::string* maybe(const std::optional<std::string>& value) { return value ? &*value : nullptr; }

template <class T>
std::optional<std::int32_t> lunar(const Answer& a, T sorafumi::LunarDate::*field) {
  if (!a.day || !a.day->lunar) return std::nullopt;
  return static_cast<std::int32_t>((*a.day->lunar).*field);
}

// A day has its 暦注 (a 七十二候 above all) wherever the month table reaches.
bool annotated(const Answer& a) { return a.day && !a.day->kou.empty(); }
const std::string* annotation(const sorafumi::DayAnswer& d, const std::string& name) {
  return d.kou.empty() ? nullptr : &name;
}

std::optional<std::int32_t> day_number_of(const Answer& a) {
  if (!a.day) return std::nullopt;
  return sorafumi::day_number(a.date);
}

const ColumnSpec kColumns[] = {
    // The item as text: a str as the batch echoes it, any other value as str() writes it; a gap has none.
    {"input", TextOf{[](const Line& l, const Answer&) -> PyObject* {
       switch (l.item.kind) {
         case DateItem::Kind::text: return l.cut ? new_text(l.item.text()) : py::object(l.original).release().ptr();
         case DateItem::Kind::absent: return nullptr;
         default: {
           PyObject* s = PyObject_Str(l.original.ptr());
           if (!s) throw py::error_already_set();
           return s;
         }
       }
     }}},
    {"date", TextOf{[](const Line&, const Answer& a) { return a.day ? date_str(a.date).release().ptr() : nullptr; }}},
    {"jdn", WholeOf{day_number_of}},
    {"gregorian", DayOf{day_number_of}},
    {"lunar_year", WholeOf{[](const Answer& a) { return lunar(a, &sorafumi::LunarDate::year); }}},
    {"lunar_month", WholeOf{[](const Answer& a) { return lunar(a, &sorafumi::LunarDate::month); }}},
    {"leap", FlagOf{[](const Answer& a) -> std::optional<bool> {
       if (!a.day || !a.day->lunar) return std::nullopt;
       return a.day->lunar->leap;
     }}},
    {"lunar_day", WholeOf{[](const Answer& a) { return lunar(a, &sorafumi::LunarDate::day); }}},
    {"era", NameOf{[](const sorafumi::DayAnswer& d) { return maybe(d.era); }}},
    {"era_year", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day || !a.day->era) return std::nullopt;
       return a.day->era_year;
     }}},
    {"emperor", NameOf{[](const sorafumi::DayAnswer& d) { return maybe(d.emperor); }}},
    {"reign_year", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day || !a.day->emperor) return std::nullopt;
       return a.day->reign_year;
     }}},
    {"weekday", NameOf{[](const sorafumi::DayAnswer& d) { return &d.weekday; }}},
    {"rokuyou", NameOf{[](const sorafumi::DayAnswer& d) { return maybe(d.rokuyou); }}},
    {"day_kanshi", NameOf{[](const sorafumi::DayAnswer& d) { return &d.day_kanshi; }}},
    {"year_kanshi", NameOf{[](const sorafumi::DayAnswer& d) { return &d.year_kanshi; }}},
    {"shuku", NameOf{[](const sorafumi::DayAnswer& d) { return &d.shuku; }}},
    {"holiday", NameOf{[](const sorafumi::DayAnswer& d) { return maybe(d.holiday); }}},
    // Each name's place in its cycle.
    {"weekday_index", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day) return std::nullopt;
       return a.day->weekday_index;
     }}},
    {"rokuyou_index", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day || !a.day->rokuyou_index) return std::nullopt;
       return *a.day->rokuyou_index;
     }}},
    {"day_kanshi_index", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day) return std::nullopt;
       return a.day->day_kanshi_index;
     }}},
    {"year_kanshi_index", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day) return std::nullopt;
       return a.day->year_kanshi_index;
     }}},
    {"shuku_index", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!a.day) return std::nullopt;
       return a.day->shuku_index;
     }}},
    // The 暦注, as the --tsv and --csv columns: none for a day without them
    // (before the month table), the 選日 in one text, blank-separated.
    {"sekki_month", WholeOf{[](const Answer& a) -> std::optional<std::int32_t> {
       if (!annotated(a)) return std::nullopt;
       return a.day->sekki_month;
     }}},
    {"sekki_month_kanshi", NameOf{[](const sorafumi::DayAnswer& d) { return annotation(d, d.sekki_month_kanshi); }}},
    {"juunichoku", NameOf{[](const sorafumi::DayAnswer& d) { return annotation(d, d.juunichoku); }}},
    {"kyusei_year", NameOf{[](const sorafumi::DayAnswer& d) { return annotation(d, d.kyusei.year); }}},
    {"kyusei_month", NameOf{[](const sorafumi::DayAnswer& d) { return annotation(d, d.kyusei.month); }}},
    {"kyusei_day", NameOf{[](const sorafumi::DayAnswer& d) { return annotation(d, d.kyusei.day); }}},
    // The 選日 of a day come in a few hundred sets: each set's text is made
    // once and shared, like a name (the GIL keeps the buffer to one caller).
    {"senjitsu", TextOf{[](const Line&, const Answer& a) -> PyObject* {
       if (!annotated(a)) return nullptr;
       static std::string joined;
       joined.clear();
       for (const std::string& one : a.day->senjitsu) {
         if (!joined.empty()) joined += ' ';
         joined += one;
       }
       return name(joined).release().ptr();
     }}},
    {"kou", NameOf{[](const sorafumi::DayAnswer& d) { return annotation(d, d.kou); }}},
    {"note", TextOf{[](const Line&, const Answer& a) { return a.note ? new_text(*a.note) : nullptr; }}},
    {"error", TextOf{[](const Line&, const Answer& a) { return a.day ? nullptr : new_text(a.error); }}},
};
constexpr std::size_t kColumnCount = std::size(kColumns);

// References to strs (nullptr for none), released with the column.
struct Objects {
  std::vector<PyObject*> cells;
  Objects() = default;
  Objects(const Objects&) = delete;
  Objects& operator=(const Objects&) = delete;
  Objects(Objects&&) = default;
  Objects& operator=(Objects&& other) noexcept {
    release();
    cells = std::exchange(other.cells, {});
    return *this;
  }
  ~Objects() { release(); }
  void release() noexcept {
    for (PyObject* o : cells) Py_XDECREF(o);
    cells.clear();
  }
  // Hands the references over; the column is empty after.
  std::vector<PyObject*> take() { return std::exchange(cells, {}); }
};

// A name column's strs at hand: a few slots chosen by the name's bytes, so
// that a name that comes back (the weekday, the 干支, the era) is found
// without the module's table of names.
class NameCache {
 public:
  PyObject* new_reference(const std::string& value) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char ch : value) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    Slot& slot = slots_[hash % kSlots];
    if (!slot.object || slot.text != value) {
      slot.object = name(value).ptr();  // the table of names keeps it alive
      slot.text = value;
    }
    Py_INCREF(slot.object);
    return slot.object;
  }

 private:
  static constexpr std::size_t kSlots = 128;
  struct Slot {
    std::string text;
    PyObject* object = nullptr;
  };
  Slot slots_[kSlots];
};

// One column's cells as the pass fills them.
struct Cells {
  Objects objects;                    // texts and names
  NameCache names;
  std::vector<std::int32_t> numbers;  // whole numbers, days, yes/no as 0 and 1
  std::vector<std::uint8_t> missing;  // for numbers: 1 where the row has no value
};

std::vector<Cells> read_columns(const py::iterable& values, const sorafumi::Options& options) {
  std::vector<Cells> cells(kColumnCount);
  // A list or a Series knows its length: the columns grow once, not by
  // doubling (each doubling a copy and fresh pages).
  const Py_ssize_t expected = PyObject_LengthHint(values.ptr(), 0);
  if (expected < 0) throw py::error_already_set();
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    const auto n = static_cast<std::size_t>(expected);
    if (std::holds_alternative<TextOf>(kColumns[c].of) || std::holds_alternative<NameOf>(kColumns[c].of)) {
      cells[c].objects.cells.reserve(n);
    } else {
      cells[c].numbers.reserve(n);
      cells[c].missing.reserve(n);
    }
  }
  answer_items(values, [&](const std::vector<Line>& lines, const std::vector<Answer>& answers) {
    for (std::size_t c = 0; c < kColumnCount; ++c) {
      Cells& column = cells[c];
      std::visit(
          [&](auto of) {
            using Of = decltype(of);
            for (std::size_t i = 0; i < lines.size(); ++i) {
              const Answer& a = answers[i];
              if constexpr (std::is_same_v<Of, TextOf>) {
                column.objects.cells.push_back(of(lines[i], a));
              } else if constexpr (std::is_same_v<Of, NameOf>) {
                const std::string* value = a.day ? of(*a.day) : nullptr;
                column.objects.cells.push_back(value ? column.names.new_reference(*value) : nullptr);
              } else {
                std::optional<std::int32_t> value;
                if constexpr (std::is_same_v<Of, DayOf>) value = of.day_number(a);
                else if constexpr (std::is_same_v<Of, FlagOf>) {
                  if (const std::optional<bool> flag = of(a)) value = *flag ? 1 : 0;
                }
                else value = of(a);
                column.numbers.push_back(value.value_or(0));
                column.missing.push_back(!value);
              }
            }
          },
          kColumns[c].of);
    }
  }, options);
  return cells;
}

// numpy's and Python's days are proleptic Gregorian, counted from 1970-01-01.
constexpr std::int64_t kEpochDayNumber = 2440588;

py::object list_of(Cells& column, const ColumnSpec& spec) {
  const std::size_t n = std::holds_alternative<TextOf>(spec.of) || std::holds_alternative<NameOf>(spec.of)
                            ? column.objects.cells.size()
                            : column.numbers.size();
  auto list = py::reinterpret_steal<py::list>(PyList_New(static_cast<Py_ssize_t>(n)));
  if (!list) throw py::error_already_set();
  const auto set = [&](std::size_t i, PyObject* value) {
    if (!value) value = Py_NewRef(Py_None);
    PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), value);
  };
  if (std::holds_alternative<TextOf>(spec.of) || std::holds_alternative<NameOf>(spec.of)) {
    std::vector<PyObject*> cells = column.objects.take();
    for (std::size_t i = 0; i < n; ++i) set(i, cells[i]);
    return list;
  }
  if (!PyDateTimeAPI) PyDateTime_IMPORT;
  for (std::size_t i = 0; i < n; ++i) {
    PyObject* value = nullptr;
    if (!column.missing[i]) {
      const std::int32_t number = column.numbers[i];
      if (std::holds_alternative<FlagOf>(spec.of)) {
        value = PyBool_FromLong(number);
      } else if (std::holds_alternative<DayOf>(spec.of)) {
        // Python's dates run from year 1 to 9999.
        const std::chrono::year_month_day d{std::chrono::sys_days{std::chrono::days{number - kEpochDayNumber}}};
        if (static_cast<int>(d.year()) >= 1)
          value = PyDate_FromDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                                  static_cast<int>(static_cast<unsigned>(d.day())));
        else
          value = Py_NewRef(Py_None);
      } else {
        value = PyLong_FromLong(number);
      }
      if (!value) throw py::error_already_set();
    }
    set(i, value);
  }
  return list;
}

// pandas' datetime64[ns] reaches from 1677-09-21 to 2262-04-11; the days
// wholly inside, counted from 1970-01-01.
constexpr std::int64_t kNanosecondsPerDay = 86'400'000'000'000LL;
constexpr std::int64_t kFirstWholeDay = -(INT64_MAX / kNanosecondsPerDay);
constexpr std::int64_t kLastWholeDay = INT64_MAX / kNanosecondsPerDay;

template <class T>
py::array_t<T> array_of(const std::vector<T>& values) {
  py::array_t<T> out(static_cast<py::ssize_t>(values.size()));
  if (!values.empty()) std::memcpy(out.mutable_data(), values.data(), values.size() * sizeof(T));
  return out;
}

py::array_t<bool> mask_of(const std::vector<std::uint8_t>& missing) {
  py::array_t<bool> out(static_cast<py::ssize_t>(missing.size()));
  bool* cells = out.mutable_data();
  for (std::size_t i = 0; i < missing.size(); ++i) cells[i] = missing[i] != 0;
  return out;
}

py::object pandas_column(Cells& column, const ColumnSpec& spec, const py::module_& pandas) {
  const py::object arrays = pandas.attr("arrays");
  if (std::holds_alternative<TextOf>(spec.of) || std::holds_alternative<NameOf>(spec.of)) {
    std::vector<PyObject*> cells = column.objects.take();
    py::array objects(py::dtype("O"), py::array::ShapeContainer{static_cast<py::ssize_t>(cells.size())});
    auto** slots = static_cast<PyObject**>(objects.mutable_data());
    PyObject* na = pandas.attr("NA").ptr();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      PyObject* old = slots[i];
      slots[i] = cells[i] ? cells[i] : Py_NewRef(na);
      Py_XDECREF(old);
    }
    return arrays.attr("StringArray")(std::move(objects));
  }
  if (std::holds_alternative<DayOf>(spec.of)) {
    py::array_t<std::int64_t> nanoseconds(static_cast<py::ssize_t>(column.numbers.size()));
    std::int64_t* cells = nanoseconds.mutable_data();
    for (std::size_t i = 0; i < column.numbers.size(); ++i) {
      const std::int64_t day = column.numbers[i] - kEpochDayNumber;
      cells[i] = column.missing[i] || day < kFirstWholeDay || day > kLastWholeDay ? INT64_MIN : day * kNanosecondsPerDay;
    }
    return nanoseconds.attr("view")("datetime64[ns]");
  }
  if (std::holds_alternative<FlagOf>(spec.of)) {
    py::array_t<bool> flags(static_cast<py::ssize_t>(column.numbers.size()));
    bool* cells = flags.mutable_data();
    for (std::size_t i = 0; i < column.numbers.size(); ++i) cells[i] = column.numbers[i] != 0;
    return arrays.attr("BooleanArray")(std::move(flags), mask_of(column.missing));
  }
  return arrays.attr("IntegerArray")(array_of(column.numbers), mask_of(column.missing));
}

}  // namespace

py::dict columns(const py::iterable& values, const sorafumi::Options& options) {
  std::vector<Cells> cells = read_columns(values, options);
  py::dict out;
  for (std::size_t c = 0; c < kColumnCount; ++c) out[kColumns[c].name] = list_of(cells[c], kColumns[c]);
  return out;
}

py::object frame(const py::iterable& values, const sorafumi::Options& options) {
  py::module_ pandas;
  try {
    pandas = py::module_::import("pandas");
  } catch (py::error_already_set& e) {
    if (!e.matches(PyExc_ImportError)) throw;
    throw py::import_error("sorafumi.frame() needs pandas (Debian: python3-pandas); "
                           "sorafumi.columns() gives the same columns as a dict of lists");
  }
  py::object index = py::none();
  if (py::isinstance(values, pandas.attr("Series"))) index = values.attr("index");
  std::vector<Cells> cells = read_columns(values, options);
  py::dict data;
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    data[kColumns[c].name] = pandas_column(cells[c], kColumns[c], pandas);
    cells[c].objects.release();  // each column's cells go as soon as its array is made
    cells[c].numbers = {};
    cells[c].missing = {};
  }
  return pandas.attr("DataFrame")(data, py::arg("index") = index, py::arg("copy") = false);
}

}  // namespace sorafumi_python
