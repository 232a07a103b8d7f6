// Every program a person runs, run as a program: its help is UTF-8 from the
// first byte to the last, with the Japanese words it names; a word it does
// not know is refused with one UTF-8 line and status 2, before it looks for
// a display or draws anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli_run.h"
#include "utf8_check.h"

namespace {

struct HelpCase {
  const char* program;
  std::string usage;
  std::vector<const char8_t*> words;
};

TEST(ProgramHelp, IsUtf8WithItsJapanese) {
  const HelpCase cases[] = {
      {SORAFUMI_WINDOW_PATH, "Usage: sorafumi ", {u8"真の時刻", u8"暦要項", u8"和暦表示"}},
      {SORAFUMI_CLI_PATH, "Usage: sorafumi-cli ", {u8"真の時刻", u8"天正10年6月2日", u8"雑節", u8"ユリウス暦"}},
      {SORAFUMI_PNG_PATH, "Usage: sorafumi-cli-png ", {u8"真の時刻"}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.program);
    // Without a display: help needs none.
    const CliRun run = run_program(c.program, {"--help"}, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << run.out.substr(0, 80);
    EXPECT_TRUE(Checked_Utf8(run.out));
    for (const char8_t* word : c.words)
      EXPECT_NE(run.out.find(Utf8_Bytes(word)), std::string::npos) << Utf8_Bytes(word);
  }
}

struct RefusalCase {
  const char* program;
  std::vector<std::string> args;
  std::string says;  // a part of the one line
};

// The program's name and its words, every byte outside printable ASCII as
// \xNN (the name goes into test names and terminals).
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << std::string(c.program).substr(std::string(c.program).rfind('/') + 1);
  for (const std::string& a : c.args) {
    *os << " [";
    for (const char ch : a) {
      const auto b = static_cast<unsigned char>(ch);
      if (b >= 0x20 && b < 0x7F) {
        *os << ch;
      } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        *os << hex;
      }
    }
    *os << "]";
  }
}

class ProgramRefuses : public ::testing::TestWithParam<RefusalCase> {};

// Run without a display: the window program must refuse before it looks
// for one (status 1 would mean it looked), and the picture program before
// it starts Qt.
TEST_P(ProgramRefuses, WithOneLineAndStatus2) {
  const RefusalCase& c = GetParam();
  const CliRun run = run_program(c.program, c.args, true);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "") << "nothing is written, no picture";
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.err.back(), '\n');
  EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  EXPECT_TRUE(Checked_Utf8(run.err));
}

const std::string kWindow = "sorafumi: ";
const std::string kPng = "sorafumi-cli-png: ";

INSTANTIATE_TEST_SUITE_P(
    Window, ProgramRefuses,
    ::testing::Values(
        RefusalCase{SORAFUMI_WINDOW_PATH, {"--bogus"}, kWindow + "unknown option \"--bogus\""},
        RefusalCase{SORAFUMI_WINDOW_PATH, {"-x"}, kWindow + "unknown option \"-x\""},
        RefusalCase{SORAFUMI_WINDOW_PATH, {"2023-04-19"}, kWindow + "unexpected argument \"2023-04-19\""},
        // Known words do not let an unknown one through.
        RefusalCase{SORAFUMI_WINDOW_PATH, {"--help", "--bogus"}, "--help and --version"},
        // A byte that is no UTF-8 is shown escaped: the line stays UTF-8.
        RefusalCase{SORAFUMI_WINDOW_PATH, {"--\xFF\x1B[2J"}, "\"--\\xFF\\x1B[2J\""}));

INSTANTIATE_TEST_SUITE_P(
    PictureProgram, ProgramRefuses,
    ::testing::Values(
        RefusalCase{SORAFUMI_PNG_PATH, {"x", "y", "z"}, kPng + "year \"x\" is not a whole number"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "2", "29"}, kPng + "2023-02-29 does not exist"},
        RefusalCase{SORAFUMI_PNG_PATH, {"1582", "10", "10"}, "the calendar reform dropped"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "13", "1"}, "month 13 is out of range"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2101", "1", "1"}, "year 2101 is out of range"},
        RefusalCase{SORAFUMI_PNG_PATH, {"99999999999", "1", "1"}, "year \"99999999999\" is not a whole number"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "4", "19x"}, "day \"19x\" is not a whole number"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", " 4", "19"}, "month \" 4\" is not a whole number"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "4"}, "not 2 words"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "4", "19", "7", "9"}, "not 5 words"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "4", "19", "8"}, "--leap-2033 needs 7, 11 or 1"},
        RefusalCase{SORAFUMI_PNG_PATH, {"2023", "4", "19", "--bogus"}, kPng + "unknown option \"--bogus\""},
        RefusalCase{SORAFUMI_PNG_PATH, {"\xE4\xBB\xA4\xFF", "4", "19"}, "year \"\xE4\xBB\xA4\\xFF\""},
        RefusalCase{SORAFUMI_CLI_PATH, {"--bogus"}, "sorafumi-cli: unknown option \"--bogus\""}));

// What is accepted still draws: the numbers as sorafumi-cli passes them,
// the reading of 2033 and --true, and a year with its sign.
TEST(PictureProgram, DrawsWhatItAccepts) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"2033", "9", "1", "11", "--true"},
                                               std::vector<std::string>{"-666", "03", "01"}}) {
    SCOPED_TRACE(args[0]);
    const CliRun run = run_program(SORAFUMI_PNG_PATH, args, false);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("\x89PNG\r\n", 0), 0u);
  }
  const CliRun version = run_program(SORAFUMI_PNG_PATH, {"--version"}, true);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("sorafumi-cli-png ") + SORAFUMI_EXPECTED_VERSION + "\n");
}

}  // namespace
