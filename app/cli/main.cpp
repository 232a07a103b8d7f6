// sorafumi-cli: what the almanac window shows for a date, as text, as JSON or
// as a picture, without a display. Text and JSON come from the almanac core
// and the true Sun and Moon; only the picture opens the window, offscreen, in
// sorafumi-cli-png.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/almanac_view.h"
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_date.h"
#include "app/cli/cli_messages.h"
#include "app/cli/json_output.h"
#include "app/cli/png_program.h"
#include "app/cli/sky_output.h"
#include "app/cli/terminal_text.h"
#include "app/cli/text_output.h"
#include "calendar/almanac.h"
#include "calendar/almanac_notes.h"
#include "calendar/date_text_messages.h"
#include "engine/true_sky.h"
#include "text/cp932.h"

namespace {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;
constexpr int kEphemerisFailed = 3;

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "sorafumi-cli: %s\n", message.c_str());
  return status;
}

// The ephemeris library keeps files and memory open until it is closed.
struct TrueSkyClosed {
  ~TrueSkyClosed() { True_Sky_Close(); }
};

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

// The date's conversion line and note, for the view (UTF-8).
void add_conversion(AlmanacView& view, const std::string& text, const tagDateConversion& c) {
  view.converted_from = text;
  view.conversion_line = Cp932_To_Utf8(Date_Conversion_Line(c));
  view.note = Cp932_To_Utf8(Date_Conversion_Note(c));
}

// The note one sentence to a line, as the help's lines are short.
std::string sentence_lines(const std::string& utf8) {
  const std::string stop = "\xE3\x80\x82";  // 。
  std::string out;
  std::size_t start = 0;
  while (start < utf8.size()) {
    const std::size_t at = utf8.find(stop, start);
    const std::size_t end = at == std::string::npos ? utf8.size() : at + stop.size();
    if (!out.empty()) out += '\n';
    out += utf8.substr(start, end - start);
    start = end;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const TrueSkyClosed closed_at_exit;
  use_utf8_ctype();
  const CliParse parse = parse_cli_arguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parse.error.empty()) return fail(kBadInput, parse.error);
  const CliRequest& request = parse.request;
  if (request.help) {
    const std::string help =
        cli_usage_text(Cp932_To_Utf8(Date_Text_Help()), sentence_lines(Cp932_To_Utf8(kZassetsuBefore1873Note)));
    std::fputs(help.c_str(), stdout);
    return kDone;
  }
  if (request.version) {
    std::fputs(cli_version_text(SORAFUMI_VERSION).c_str(), stdout);
    return kDone;
  }

  const std::time_t now = std::time(nullptr);
  const CliDateChoice choice = choose_cli_date(request, now);
  if (!choice.error.empty()) return fail(kBadInput, choice.error);
  const CliDate& date = choice.date;
  if (!request.ics_file.empty() && date.year < 1) return fail(kBadInput, cli_ics_year_message(date.year));

  const tagAlmanac almanac = Almanac_For_Date(date.year, date.month, date.day);
  AlmanacView view = almanac_view_of(almanac);
  if (choice.conversion) add_conversion(view, request.date_text, *choice.conversion);
  if (request.json || request.precise) {
    // JSON has the true instants in "precise"; its list lines stay as listed.
    const bool precise_lines = request.precise && !request.json;
    if (const std::string e = add_precise_instants(view, almanac, precise_lines); !e.empty())
      return fail(kEphemerisFailed, e);
  }
  // After the precise suffixes, which belong to the traditional lines.
  if (request.true_instants) {
    if (const std::string e = use_true_instants(view, almanac); !e.empty()) return fail(kEphemerisFailed, e);
  }
  if (request.json) {
    if (const std::string e = add_year_almanac(view, almanac, request.place.value_or(almanac_observer())); !e.empty())
      return fail(kEphemerisFailed, e);
  }
  std::string ics;
  if (!request.ics_file.empty()) {
    if (const std::string e = year_icalendar_text(date.year, now, ics); !e.empty()) return fail(kEphemerisFailed, e);
  }

  // The files first: when one cannot be written, nothing is printed.
  if (!request.png_file.empty() && !write_grid_png(date, request.true_instants, request.png_file))
    return fail(kNotWritten, cli_png_write_message(request.png_file));
  if (!request.ics_file.empty() && !write_file(request.ics_file, ics))
    return fail(kNotWritten, cli_ics_write_message(request.ics_file));

  const std::string out = request.json ? almanac_json(view) : almanac_text(view);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? kDone : kNotWritten;
}
