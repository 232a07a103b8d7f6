// sorafumi-cli repeats the user's text in its one-line errors: a newline or an
// escape sequence in an argument must not break the line or reach the
// terminal as it is. (The command-line fuzzer found the raw control bytes.)
// A DATE that is not Y-M-D is read as a date of the Japanese calendar, whose
// refusal repeats the text too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_date.h"

namespace {

TEST(CliArgumentErrors, ShowControlBytesEscaped) {
  struct Case {
    std::vector<std::string> args;
    std::string shown;  // the quoted text in the error
  };
  const Case cases[] = {
      {{"2023-04-19\n"}, "\"2023-04-19\\x0A\""},                      // malformed date
      {{"-n\x01"}, "\"-n\\x01\""},                                    // unknown option
      {{"--\x1b[2J"}, "\"--\\x1B[2J\""},                              // a terminal escape sequence
      {{"2023-04-19", "\t2023\x7f"}, "\"\\x092023\\x7F\""},           // a second date
      {{"平成"}, "\"\\x95\\xBD\\x90\\xAC\""},                          // Shift_JIS is no UTF-8: bytes as \xNN
      {{reinterpret_cast<const char*>(u8"平成")}, reinterpret_cast<const char*>(u8"\"平成\"")},  // UTF-8 as typed
      {{"\xC2\x9B" "2J"}, "\"\\u009B2J\""},                                // a C1 control (CSI) in UTF-8
      {{"\x9B" "2J"}, "\"\\x9B2J\""},                                      // the same byte alone
      {{reinterpret_cast<const char*>(u8"平成\n1年1月8日")},            // a written date, UTF-8
       reinterpret_cast<const char*>(u8"\"平成\\x0A1年1月8日\"")},
  };
  for (const Case& c : cases) {
    const CliParse parse = parse_cli_arguments(c.args);
    const std::string error =
        parse.error.empty() ? choose_cli_date(parse.request, 0).error : parse.error;
    EXPECT_NE(error.find(c.shown), std::string::npos) << error;
    for (const char ch : error) {
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << "control byte " << int{byte} << " in: " << error;
    }
  }
}

}  // namespace
