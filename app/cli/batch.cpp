#include "app/cli/batch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "app/cli/checked_output.h"
#include "app/cli/cli_date.h"
#include "app/cli/cli_messages.h"
#include "lib/day_json.h"
#include "lib/day_view.h"

namespace {

constexpr std::size_t kReadSize = 1 << 20;
constexpr std::size_t kFlushSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

const char* const kTsvHeader =
    "input\tdate\tlunar_year\tlunar_month\tleap\tlunar_day\tera\tera_year\temperor\treign_year\tweekday\t"
    "rokuyou\tday_kanshi\tyear_kanshi\tshuku\tholiday\terror\n";

// Length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t utf8_sequence(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t n = 0;
  unsigned min = 0;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) n = 2, min = 0x80;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, min = 0x800;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, min = 0x10000;
  else return 0;
  if (i + n > text.size()) return 0;
  unsigned c = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(text[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    c = c << 6 | (t & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

// The text as well-formed UTF-8: each byte that starts no character becomes U+FFFD.
std::string well_formed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_sequence(text, i);
    if (n == 0) {
      out += kReplacement;
      ++i;
    } else {
      out.append(text.data() + i, n);
      i += n;
    }
  }
  return out;
}

bool all_ascii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void append_json_text(std::string& out, std::string_view text) {
  if (all_ascii(text)) append_json_string(out, text);
  else append_json_string(out, well_formed(text));
}

// A TSV field: well-formed UTF-8 with every control byte (a tab among them)
// written as \xNN, so a field never splits its line.
void append_tsv_text(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string checked = all_ascii(text) ? std::string(text) : well_formed(text);
  for (const char c : checked) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += c;
    }
  }
}

void append_date(std::string& out, const CliDate& date) {
  sorafumi::detail::append_int(out, date.year);
  out += date.month < 10 ? "-0" : "-";
  sorafumi::detail::append_int(out, date.month);
  out += date.day < 10 ? "-0" : "-";
  sorafumi::detail::append_int(out, date.day);
}

struct LineAnswer {
  CliDate date;
  std::optional<sorafumi::DateSpan> span;  // a month or a year alone
  sorafumi::detail::DayView day;
  std::string error;  // empty when the line converted
};

// What the single-date form makes of the text.
LineAnswer answer_line(std::string_view line, std::time_t now, const tagCalendarOptions& options) {
  LineAnswer answer;
  if (line.empty()) {
    answer.error = "empty line: expected a date";
    return answer;
  }
  CliRequest request;
  request.date_text = std::string(line);
  request.options = options;
  const CliDateChoice choice = choose_cli_date(request, now);
  if (!choice.error.empty()) {
    answer.error = choice.error;
    return answer;
  }
  answer.date = choice.date;
  answer.span = choice.span;
  if (const auto refusal = sorafumi::detail::day_view({choice.date.year, choice.date.month, choice.date.day}, answer.day,
                                                       options))
    answer.error = "the ephemeris failed on the day's answer: " + refusal->message;
  return answer;
}

void append_json_line(std::string& out, std::string_view line, const LineAnswer& answer) {
  out += "{\"input\": ";
  append_json_text(out, line);
  if (!answer.error.empty()) {
    out += ", \"error\": ";
    append_json_text(out, answer.error);
    out += "}\n";
    return;
  }
  out += ", \"date\": \"";
  append_date(out, answer.date);
  if (answer.span) {
    out += "\", \"span\": {\"from\": \"";
    append_date(out, {answer.span->from.year, answer.span->from.month, answer.span->from.day});
    out += "\", \"to\": \"";
    append_date(out, {answer.span->to.year, answer.span->to.month, answer.span->to.day});
    out += "\"}";
  } else {
    out += "\"";
  }
  out += ", \"day\": ";
  sorafumi::detail::append_day_json(out, answer.day);
  out += "}\n";
}

void append_name(std::string& out, const std::string* text) {
  if (text) out += *text;
}

void append_tsv_line(std::string& out, std::string_view line, const LineAnswer& answer) {
  append_tsv_text(out, line);
  out += '\t';
  if (!answer.error.empty()) {
    out += "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    append_tsv_text(out, answer.error);
    out += '\n';
    return;
  }
  const sorafumi::detail::DayView& d = answer.day;
  append_date(out, answer.date);
  out += '\t';
  if (d.lunar) {
    sorafumi::detail::append_int(out, d.lunar->year);
    out += '\t';
    sorafumi::detail::append_int(out, d.lunar->month);
    out += d.lunar->leap ? "\ttrue\t" : "\tfalse\t";
    sorafumi::detail::append_int(out, d.lunar->day);
  } else {
    out += "\t\t\t";  // four empty columns
  }
  out += '\t';
  append_name(out, d.era);
  out += '\t';
  if (d.era) sorafumi::detail::append_int(out, d.era_year);
  out += '\t';
  append_name(out, d.emperor);
  out += '\t';
  if (d.emperor) sorafumi::detail::append_int(out, d.reign_year);
  for (const std::string* name : {d.weekday, d.rokuyou, d.day_kanshi, d.year_kanshi, d.shuku, d.holiday}) {
    out += '\t';
    append_name(out, name);
  }
  out += "\t\n";
}


// The batch cannot go on: one line on standard error says why.
int failed(const std::string& message) {
  write_all(STDERR_FILENO, "sorafumi-cli: " + message + "\n");
  return kBatchInputOutputFailed;
}

}  // namespace

int run_batch(int in, int out, bool tsv, std::time_t now, const tagCalendarOptions& options) {
  std::string output;
  output.reserve(kFlushSize * 2);
  if (tsv) output += kTsvHeader;
  bool refused = false;
  bool first_line = true;

  const auto answer = [&](std::string_view line) {
    if (first_line && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.remove_prefix(kByteOrderMark.size());
    first_line = false;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const LineAnswer a = answer_line(line, now, options);
    if (!a.error.empty()) refused = true;
    if (tsv) append_tsv_line(output, line, a);
    else append_json_line(output, line, a);
  };

  std::string pending;  // the start of a line that the last read cut off
  std::string chunk(kReadSize, '\0');
  for (;;) {
    const ssize_t got = ::read(in, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int cause = errno;
      write_all(out, output);
      return failed(cli_stdin_message(std::strerror(cause)));
    }
    if (got == 0) break;
    std::string_view data(chunk.data(), static_cast<std::size_t>(got));
    for (std::size_t end = data.find('\n'); end != std::string_view::npos; end = data.find('\n')) {
      if (pending.empty()) {
        answer(data.substr(0, end));
      } else {
        pending.append(data.data(), end);
        answer(pending);
        pending.clear();
      }
      data.remove_prefix(end + 1);
      if (output.size() >= kFlushSize) {
        if (const int cause = write_all(out, output); cause != 0) return failed(cli_stdout_message(std::strerror(cause)));
        output.clear();
      }
    }
    pending.append(data);
  }
  // A last line without its newline is a line all the same.
  if (!pending.empty()) answer(pending);
  if (const int cause = write_all(out, output); cause != 0) return failed(cli_stdout_message(std::strerror(cause)));
  return refused ? kBatchSomeRefused : kBatchAllConverted;
}
