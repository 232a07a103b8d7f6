#include "cli/batch.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli_date.h"
#include "cli/cli_messages.h"
#include "calendar/date_text_messages.h"
#include "calendar/day_number.h"
#include "engine/jst_time.h"
#include "lib/day_json.h"
#include "lib/day_view.h"
#include "text/cp932.h"
#include "text/csv_records.h"
#include "text/iso_date.h"
#include "text/utf8_check.h"

namespace {

constexpr std::size_t kReadSize = 1 << 16;
constexpr std::size_t kFlushSize = 1 << 16;
// A CSV row may run over several lines (line breaks in quotes).
constexpr std::size_t kMaxCsvRecordBytes = 4 * sorafumi::kMaxLineBytes;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The answer's columns after "input", for --tsv and --csv alike.
constexpr const char* kAnswerColumns[] = {"date",       "lunar_year", "lunar_month", "leap",        "lunar_day",
                                          "era",        "era_year",   "emperor",     "reign_year",  "weekday",
                                          "rokuyou",    "day_kanshi", "year_kanshi", "shuku",       "holiday",
                                          "weekday_index", "rokuyou_index", "day_kanshi_index", "year_kanshi_index",
                                          "shuku_index", "sekki_month", "sekki_month_kanshi", "juunichoku",
                                          "kyusei_year", "kyusei_month", "kyusei_day", "senjitsu", "kou",
                                          "error"};

void append_json_text(std::string& out, std::string_view text) {
  if (Is_Ascii(text) || Is_Well_Formed_Utf8(text)) {
    append_json_string(out, text);
    return;
  }
  std::string checked;
  Append_Well_Formed_Utf8(checked, text);
  append_json_string(out, checked);
}

// A TSV field: every control byte (a tab among them) written as \xNN and a
// backslash as \\, so a field never splits its line and each row reads back
// to its text (a tab and the four characters \x09 differ).
void append_tsv_field(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
}

void append_date(std::string& out, const CliDate& date) {
  char text[kIsoDateCapacity];
  out.append(text, Write_Iso_Date(text, date.year, date.month, date.day));
}

struct LineAnswer {
  CliDate date;
  std::optional<sorafumi::DateSpan> span;  // a month or a year alone
  sorafumi::detail::DayView day;
  std::string error;  // empty when the line converted
  std::string note;   // UTF-8: the era in force, when the named one was not
};

// What the single-date form makes of the line; a line that is no date by its
// shape (empty, too long) is refused by the line driver's own words.
LineAnswer answer_line(const sorafumi::Line& line, std::time_t now, const tagCalendarOptions& options) {
  LineAnswer answer;
  if (line.too_long || line.text.empty()) {
    answer.error = sorafumi::line_refusal(line);
    return answer;
  }
  CliRequest request;
  request.date_text = std::string(line.text);
  request.options = options;
  const CliDateChoice choice = choose_cli_date(request, now);
  if (!choice.error.empty()) {
    answer.error = choice.error;
    return answer;
  }
  answer.date = choice.date;
  if (choice.note) answer.note = *choice.note;
  answer.span = choice.span;
  if (const auto refusal = sorafumi::detail::day_view({choice.date.year, choice.date.month, choice.date.day}, answer.day,
                                                       options))
    answer.error = "the ephemeris failed on the day's answer: " + refusal->message;
  return answer;
}

void append_json_line(std::string& out, std::string_view input, const LineAnswer& answer) {
  out += "{\"input\": ";
  append_json_text(out, input);
  if (!answer.error.empty()) {
    out += ", \"error\": ";
    append_json_text(out, answer.error);
    out += "}\n";
    return;
  }
  out += ", ";
  Append_Date_Json_Members(out, Day_Number(answer.date.year, answer.date.month, answer.date.day));
  if (answer.span) {
    out += ", \"span\": {\"from\": \"";
    append_date(out, {answer.span->from.year, answer.span->from.month, answer.span->from.day});
    out += "\", \"to\": \"";
    append_date(out, {answer.span->to.year, answer.span->to.month, answer.span->to.day});
    out += "\"}";
  }
  if (!answer.note.empty()) {
    out += ", \"note\": ";
    append_json_text(out, answer.note);
  }
  out += ", \"day\": ";
  sorafumi::detail::append_day_json(out, answer.day);
  out += "}\n";
}

// The answer's columns (kAnswerColumns), each text through `field`, numbers
// as they are, separated by `separator`.
template <class Field>
void append_answer_columns(std::string& out, const LineAnswer& answer, char separator, Field field) {
  if (!answer.error.empty()) {
    out.append(std::size(kAnswerColumns) - 1, separator);
    field(out, answer.error);
    return;
  }
  const sorafumi::detail::DayView& d = answer.day;
  append_date(out, answer.date);
  out += separator;
  if (d.lunar) {
    sorafumi::detail::append_int(out, d.lunar->year);
    out += separator;
    sorafumi::detail::append_int(out, d.lunar->month);
    out += separator;
    out += d.lunar->leap ? "true" : "false";
    out += separator;
    sorafumi::detail::append_int(out, d.lunar->day);
  } else {
    out.append(3, separator);  // four empty columns
  }
  const auto name = [&](const std::string* text) {
    out += separator;
    if (text) field(out, *text);
  };
  name(d.era);
  out += separator;
  if (d.era) sorafumi::detail::append_int(out, d.era_year);
  name(d.emperor);
  out += separator;
  if (d.emperor) sorafumi::detail::append_int(out, d.reign_year);
  for (const std::string* text : {d.weekday, d.rokuyou, d.day_kanshi, d.year_kanshi, d.shuku, d.holiday}) name(text);
  for (const int index : {d.weekday_index, d.rokuyou_index, d.day_kanshi_index, d.year_kanshi_index, d.shuku_index}) {
    out += separator;
    if (index >= 0) sorafumi::detail::append_int(out, index);  // -1: no 六曜
  }
  // The 暦注, the 選日 in one column, blank-separated.
  out += separator;
  if (d.kou) sorafumi::detail::append_int(out, d.sekki_month);
  for (const std::string* text : {d.sekki_month_kanshi, d.juunichoku, d.kyusei[0], d.kyusei[1], d.kyusei[2]}) name(text);
  out += separator;
  for (int i = 0; i < d.senjitsu_count; ++i) {
    if (i) out += ' ';
    field(out, *d.senjitsu[i]);
  }
  name(d.kou);
  out += separator;  // no error
}

void append_tsv_line(std::string& out, std::string_view input, const LineAnswer& answer) {
  append_tsv_field(out, input);
  out += '\t';
  append_answer_columns(out, answer, '\t', append_tsv_field);
  out += '\n';
}

void append_tsv_header(std::string& out) {
  out += "input";
  for (const char* column : kAnswerColumns) out += std::string("\t") + column;
  out += '\n';
}

// --- Signals: stop after the line being answered --------------------------

volatile std::sig_atomic_t g_stop_signal = 0;

void note_stop_signal(int signal) { g_stop_signal = signal; }

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handlers for the batch's length; no SA_RESTART, so a blocked read or
// write returns and the batch sees the signal.
class StopSignals {
 public:
  StopSignals() {
    g_stop_signal = 0;
    sigemptyset(&set_);
    for (const int s : kStopSignals) sigaddset(&set_, s);
    struct sigaction action {};
    action.sa_handler = note_stop_signal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
      sigaction(kStopSignals[i], &action, &old_[i]);
      // A signal the caller set to be ignored (nohup, a background job) stays ignored.
      if (old_[i].sa_handler == SIG_IGN) sigaction(kStopSignals[i], &old_[i], nullptr);
    }
  }
  ~StopSignals() {
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &old_[i], nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Waits until `fd` has input (or its end), unless a stop signal comes
  // first: the signals are held from the check to the wait, which lets them
  // in again atomically, so none slips in between. False when one came.
  bool wait_for_input(int fd) const {
    sigset_t held;
    sigprocmask(SIG_BLOCK, &set_, &held);
    bool go_on = g_stop_signal == 0;
    if (go_on) {
      pollfd p{fd, POLLIN, 0};
      sigset_t waiting = held;
      for (const int s : kStopSignals) sigdelset(&waiting, s);
      while (ppoll(&p, 1, nullptr, &waiting) < 0 && errno == EINTR && g_stop_signal == 0) {
      }
      go_on = g_stop_signal == 0;
    }
    sigprocmask(SIG_SETMASK, &held, nullptr);
    return go_on;
  }

 private:
  sigset_t set_;
  struct sigaction old_[std::size(kStopSignals)];
};

bool input_waiting(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) != 0;
}

// The batch cannot go on: one line on standard error says why.
int failed(const std::string& message) {
  write_all(STDERR_FILENO, "sorafumi-cli: " + message + "\n");
  return kBatchInputOutputFailed;
}

// --- The batch ---------------------------------------------------------------

class Batch {
 public:
  Batch(int in, int out, const BatchFormat& format, std::time_t now, const tagCalendarOptions& options)
      : in_(in), out_(out), format_(format), now_(now), options_(options), reader_(format.encoding),
        csv_(kMaxCsvRecordBytes) {
    output_.reserve(kFlushSize * 2);
    if (format_.tsv) append_tsv_header(output_);
    committed_ = output_.size();
  }

  int run() {
    const StopSignals signals;
    std::vector<char> chunk(kReadSize);
    for (;;) {
      // Answers wait only while more input is ready to be read.
      if (!output_.empty() && !input_waiting(in_) && !holding_for_mark()) {
        if (!flush()) return write_failed();
      }
      if (!signals.wait_for_input(in_)) return stopped();
      const ssize_t got = ::read(in_, chunk.data(), chunk.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        const int cause = errno;
        if (!flush()) return write_failed();
        return failed(cli_stdin_message(std::strerror(cause)));
      }
      if (got == 0) break;
      reader_.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
      if (!answer_lines()) return write_failed();
      if (g_stop_signal != 0) return stopped();
    }
    reader_.finish();
    if (!answer_lines()) return write_failed();
    if (format_.csv && csv_.finish()) answer_record();
    if (!flush()) return write_failed();
    return refused_ ? kBatchSomeRefused : kBatchAllConverted;
  }

  // Memory ran out: what was answered goes out, then the cause. Nothing here
  // allocates, for allocation may go on failing.
  int out_of_memory() noexcept {
    output_.resize(committed_);  // shrinks: never a cut record
    int error = 0;
    if (!wrote_ && wants_mark()) error = write_all(out_, kUtf8Mark);
    if (error == 0) error = write_all(out_, output_);
    write_all(STDERR_FILENO, error == 0 ? "sorafumi-cli: out of memory: the batch stops here\n"
                                        : "sorafumi-cli: out of memory, and the answers could not be written\n");
    return kBatchInputOutputFailed;
  }

 private:
  bool answer_lines() {
    for (sorafumi::Line line; reader_.next(line);) {
      if (reader_.guessed_cp932() && !said_cp932_) {
        said_cp932_ = true;
        write_all(STDERR_FILENO, "sorafumi-cli: the input is not UTF-8: read as Shift_JIS (CP932)\n");
      }
      if (format_.csv) {
        if (line.too_long) csv_too_long_ = true;
        if (csv_.add_line(line.text)) answer_record();
      } else {
        const LineAnswer a = answer_line(line, now_, options_);
        if (!a.error.empty()) refused_ = true;
        if (format_.tsv) append_tsv_line(output_, line.text, a);
        else append_json_line(output_, line.text, a);
      }
      committed_ = output_.size();
      if (output_.size() >= kFlushSize && !flush()) return false;
      if (g_stop_signal != 0) return true;
    }
    return true;
  }

  // A CSV record: the header names the columns; each row keeps its fields and gains the answer's.
  void answer_record() {
    const std::vector<std::string>& fields = csv_.fields();
    const bool too_long = csv_too_long_ || csv_.too_long();
    csv_too_long_ = false;
    if (!header_read_) {
      header_read_ = true;
      choose_column(fields);
      for (const std::string& f : fields) {
        Append_Csv_Field(output_, f);
        output_ += ',';
      }
      for (const char* column : kAnswerColumns) {
        output_ += column;
        output_ += column == kAnswerColumns[std::size(kAnswerColumns) - 1] ? "" : ",";
      }
      output_ += "\r\n";
      return;
    }
    LineAnswer a;
    if (!column_error_.empty()) {
      a.error = column_error_;
    } else if (column_ >= fields.size()) {
      a.error = "the row has no column " + std::to_string(column_ + 1);
    } else if (too_long) {
      a.error = "row too long: a row is read from at most " + std::to_string(kMaxCsvRecordBytes) +
                " bytes, each of its lines from at most " + std::to_string(sorafumi::kMaxLineBytes);
    } else {
      const sorafumi::Line cell = sorafumi::line_of(fields[column_]);
      a = answer_line(cell, now_, options_);
    }
    if (!a.error.empty()) refused_ = true;
    for (const std::string& f : fields) {
      Append_Csv_Field(output_, f);
      output_ += ',';
    }
    append_answer_columns(output_, a, ',', [](std::string& out, std::string_view text) {
      if (Is_Well_Formed_Utf8(text)) {
        Append_Csv_Field(out, text);
      } else {
        std::string checked;
        Append_Well_Formed_Utf8(checked, text);
        Append_Csv_Field(out, checked);
      }
    });
    output_ += "\r\n";
  }

  void choose_column(const std::vector<std::string>& header) {
    const std::string& asked = format_.column;
    if (asked.empty()) return;
    if (asked.find_first_not_of("0123456789") == std::string::npos && asked.size() < 9) {
      const std::size_t n = std::stoul(asked);
      if (n >= 1 && n <= header.size()) {
        column_ = n - 1;
        return;
      }
    }
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == asked) {
        column_ = i;
        return;
      }
    column_error_ = "--column " + asked + ": the header has no such column";
  }

  // A CSV output starts with a byte order mark when the input had one or was
  // CP932; until a line has decided the encoding the first answers wait.
  bool holding_for_mark() const {
    return format_.csv && !wrote_ && reader_.encoding() == sorafumi::Encoding::automatic &&
           output_.size() < kFlushSize;
  }

  bool wants_mark() const {
    return format_.csv && (reader_.had_byte_order_mark() || reader_.encoding() == sorafumi::Encoding::cp932);
  }

  bool flush() {
    if (!wrote_) {
      wrote_ = true;
      if (wants_mark()) output_.insert(0, kUtf8Mark);
    }
    if (output_.empty()) return true;
    write_error_ = write_all(out_, output_);
    output_.clear();
    committed_ = 0;
    return write_error_ == 0;
  }

  int write_failed() const { return failed(cli_stdout_message(std::strerror(write_error_))); }

  int stopped() {
    if (!flush()) return write_failed();
    return 128 + g_stop_signal;
  }

  int in_;
  int out_;
  const BatchFormat& format_;
  std::time_t now_;
  const tagCalendarOptions& options_;
  sorafumi::LineReader reader_;
  Csv_Record_Reader csv_;
  std::string output_;
  bool refused_ = false;
  bool said_cp932_ = false;
  bool wrote_ = false;
  bool header_read_ = false;
  bool csv_too_long_ = false;
  std::size_t column_ = 0;
  std::string column_error_;
  std::size_t committed_ = 0;  // output_ up to here holds whole records
  int write_error_ = 0;
};

}  // namespace

int run_batch(int in, int out, const BatchFormat& format, std::time_t now, const tagCalendarOptions& options) {
  std::optional<Batch> batch;
  try {
    batch.emplace(in, out, format, now, options);
    return batch->run();
  } catch (const std::bad_alloc&) {
    if (!batch) {
      write_all(STDERR_FILENO, "sorafumi-cli: out of memory: the batch cannot start\n");
      return kBatchInputOutputFailed;
    }
    return batch->out_of_memory();
  }
}
