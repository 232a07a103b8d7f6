#include "cli/png_arguments.h"

#include "calendar/date_reading_message.h"

#include <charconv>
#include <optional>

#include "cli/cli_date.h"
#include "cli/cli_messages.h"

namespace {

// A whole number as written: an optional sign and ASCII digits, nothing else,
// within int.
std::optional<int> whole_number(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last || *first == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// A word that is an option, not a number: "-5" is a (negative) year.
bool is_option(const std::string& word) {
  return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

}  // namespace

PngParse parse_png_arguments(const std::vector<std::string>& args) {
  PngParse parse;
  PngRequest& request = parse.request;
  std::vector<std::string> words;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") request.help = true;
    else if (arg == "--version") request.version = true;
    else if (arg == "--true") request.true_instants = true;
    else if (is_option(arg)) return {request, cli_png_unknown_option_message(arg)};
    else words.push_back(arg);
  }
  if (request.help || request.version) return parse;
  if (words.size() != 3 && words.size() != 4) return {request, cli_png_word_count_message(words.size())};
  static const char* const kComponents[] = {"year", "month", "day"};
  int numbers[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::optional<int> number = whole_number(words[i]);
    if (!number) return {request, cli_png_not_a_number_message(kComponents[i], words[i])};
    numbers[i] = *number;
  }
  request.date = CliDate{numbers[0], numbers[1], numbers[2]};
  if (std::string refused = Civil_Date_Refusal(numbers[0], numbers[1], numbers[2]); !refused.empty())
    return {request, refused};
  if (words.size() == 4) {
    const std::optional<Leap2033> reading = Leap_2033_From_Text(words[3]);
    if (!reading) return {request, cli_bad_leap_2033_message(words[3])};
    request.options.leap_2033 = *reading;
  }
  return parse;
}
