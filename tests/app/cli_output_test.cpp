// sorafumi-cli, run as a program, where writing fails or the environment is
// not what it expects: every failure is reported with status 1 and one line,
// an old file survives every failed or killed write, the user's text comes
// back as a terminal can show it, and the theory of the true sky is named.
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_date.h"
#include "text/echoed_text.h"
#include "calendar/accepted_ranges.h"
#include "calendar/jst_date.h"

namespace {

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A fresh folder under the test's temporary folder.
std::string fresh_folder(const char* name) {
  const std::string folder = ::testing::TempDir() + "sorafumi-cli-" + name + "-" + std::to_string(getpid());
  std::system(("rm -rf '" + folder + "'").c_str());
  mkdir(folder.c_str(), 0755);
  return folder;
}

std::set<std::string> entries(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

enum class Stdout { kFile, kDevFull, kClosed, kReaderGone };

struct RunSetup {
  Stdout out = Stdout::kFile;
  std::vector<std::pair<std::string, std::optional<std::string>>> env;  // nullopt: unset
  std::string folder;                  // the working folder; empty: the test's own
  rlim_t file_size_limit = RLIM_INFINITY;
};

using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;
RunSetup out_to(Stdout out) {
  RunSetup s;
  s.out = out;
  return s;
}
RunSetup with_env(const Env& env) {
  RunSetup s;
  s.env = env;
  return s;
}

struct Ended {
  int status = -1;  // exit status, -1 when killed
  int signal = 0;   // the signal that ended it
  std::string out, err;
};

// Runs the built sorafumi-cli with args under setup.
Ended run(const std::vector<std::string>& args, const RunSetup& setup = {}) {
  char out_path[] = "/tmp/sorafumi-cli-out-XXXXXX";
  char err_path[] = "/tmp/sorafumi-cli-err-XXXXXX";
  const int out_fd = mkstemp(out_path);
  const int err_fd = mkstemp(err_path);
  int gone_reader[2] = {-1, -1};
  if (setup.out == Stdout::kReaderGone) {
    EXPECT_EQ(pipe(gone_reader), 0);
    close(gone_reader[0]);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    switch (setup.out) {
      case Stdout::kFile: dup2(out_fd, STDOUT_FILENO); break;
      case Stdout::kDevFull: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
      case Stdout::kClosed: close(STDOUT_FILENO); break;
      case Stdout::kReaderGone: dup2(gone_reader[1], STDOUT_FILENO); break;
    }
    dup2(err_fd, STDERR_FILENO);
    for (const auto& [name, value] : setup.env) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0) _exit(126);
    const rlimit limit{setup.file_size_limit, setup.file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGPIPE, SIG_IGN);  // the program must restore it itself
    std::vector<char*> argv{const_cast<char*>(SORAFUMI_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(SORAFUMI_CLI_PATH, argv.data());
    _exit(127);
  }
  if (gone_reader[1] >= 0) close(gone_reader[1]);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  Ended ended;
  if (WIFEXITED(wait_status)) ended.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) ended.signal = WTERMSIG(wait_status);
  close(out_fd);
  close(err_fd);
  ended.out = slurp(out_path);
  ended.err = slurp(err_path);
  unlink(out_path);
  unlink(err_path);
  return ended;
}

// Exactly one line, prefixed with the program's name.
::testing::AssertionResult one_line(const std::string& err) {
  if (err.rfind("sorafumi-cli: ", 0) == 0 && err.find('\n') == err.size() - 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not one line: [" << err << "]";
}

// ---- Standard output -------------------------------------------------------

struct StdoutCase {
  std::vector<std::string> args;
  Stdout out;
  const char* cause;
};
void PrintTo(const StdoutCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
  *os << c.cause;
}

class CliStdout : public ::testing::TestWithParam<StdoutCase> {};

TEST_P(CliStdout, AFailedWriteIsStatusOneWithItsCause) {
  const StdoutCase& c = GetParam();
  const Ended ended = run(c.args, out_to(c.out));
  EXPECT_EQ(ended.status, 1);
  EXPECT_TRUE(one_line(ended.err));
  EXPECT_NE(ended.err.find(std::string("cannot write to standard output: ") + c.cause), std::string::npos)
      << ended.err;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CliStdout,
    ::testing::Values(StdoutCase{{"2026-01-01"}, Stdout::kDevFull, "No space left on device"},
                      StdoutCase{{"--json", "2026-01-01"}, Stdout::kDevFull, "No space left on device"},
                      StdoutCase{{"--help"}, Stdout::kDevFull, "No space left on device"},
                      StdoutCase{{"--version"}, Stdout::kDevFull, "No space left on device"},
                      StdoutCase{{"2026-01-01", "--ics", "-"}, Stdout::kDevFull, ""},
                      StdoutCase{{"2026-01-01"}, Stdout::kClosed, "Bad file descriptor"},
                      StdoutCase{{"--version"}, Stdout::kClosed, "Bad file descriptor"}));

// A reader that went away (sorafumi-cli | head -1) ends the program quietly,
// by SIGPIPE, even when its parent left SIGPIPE ignored.
TEST(CliStdout, AReaderThatWentAwayEndsItQuietly) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"2026-01-01"},
                                               std::vector<std::string>{"--help"}}) {
    const Ended ended = run(args, out_to(Stdout::kReaderGone));
    EXPECT_EQ(ended.signal, SIGPIPE) << args[0];
    EXPECT_EQ(ended.err, "") << args[0];
  }
}

// ---- Files replaced whole --------------------------------------------------

constexpr char kOldCalendar[] = "BEGIN:VCALENDAR\r\nX-OLD:kept\r\nEND:VCALENDAR\r\n";

TEST(CliFiles, AGoodWriteReplacesTheFileKeepingItsModeAndLink) {
  const std::string folder = fresh_folder("replace");
  const std::string file = folder + "/year.ics";
  put(file, kOldCalendar);
  chmod(file.c_str(), 0640);
  ASSERT_EQ(symlink("year.ics", (folder + "/link.ics").c_str()), 0);
  const Ended ended = run({"2026-03-20", "--ics", folder + "/link.ics"});
  ASSERT_EQ(ended.status, 0) << ended.err;
  const std::string text = slurp(file);
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(text.find("X-OLD"), std::string::npos);
  EXPECT_NE(text.find("END:VCALENDAR"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(lstat((folder + "/link.ics").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(folder), (std::set<std::string>{"link.ics", "year.ics"}));
}

struct FileCase {
  const char* option;
  const char* target;  // "%": the test's folder
  const char* cause;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.option << ' ' << c.target; }

class CliFileFails : public ::testing::TestWithParam<FileCase> {};

TEST_P(CliFileFails, WithTheSystemsCauseAndNothingPrinted) {
  const FileCase& c = GetParam();
  const std::string folder = fresh_folder("fails");
  std::string target = c.target;
  if (target[0] == '%') target = folder + target.substr(1);
  const Ended ended = run({"2026-03-20", c.option, target});
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.out, "");
  EXPECT_TRUE(one_line(ended.err));
  EXPECT_NE(ended.err.find(std::string(": ") + c.cause + "\n"), std::string::npos) << ended.err;
  EXPECT_TRUE(entries(folder).empty()) << "a temporary file was left";
  // The device is written, never replaced by a file.
  struct stat st {};
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CliFileFails,
    ::testing::Values(FileCase{"--ics", "%", "Is a directory"}, FileCase{"--png", "%", "Is a directory"},
                      FileCase{"--ics", "%/no-folder/year.ics", "No such file or directory"},
                      FileCase{"--ics", "/dev/full", "No space left on device"},
                      FileCase{"--png", "/dev/full", "No space left on device"}));

// Killed while writing (here by the file size limit, SIGXFSZ): the old file
// is untouched and the temporary file is gone.
TEST(CliFiles, AWriterKilledMidwayLeavesTheOldFile) {
  const std::string folder = fresh_folder("killed");
  const std::string file = folder + "/year.ics";
  put(file, kOldCalendar);
  RunSetup limited;
  limited.file_size_limit = 4096;
  const Ended ended = run({"2026-03-20", "--ics", file}, limited);
  EXPECT_EQ(ended.signal, SIGXFSZ) << "status " << ended.status << ": " << ended.err;
  EXPECT_EQ(slurp(file), kOldCalendar);
  EXPECT_EQ(entries(folder), (std::set<std::string>{"year.ics"}));
}

// A full disk: a small tmpfs, mounted in a mount namespace of the child's own.
TEST(CliFiles, AFullDiskLeavesTheOldFile) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  char err_path[] = "/tmp/sorafumi-cli-err-XXXXXX";
  const int err_fd = mkstemp(err_path);
  const std::string folder = fresh_folder("full");
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    const auto say = [&](const std::string& line) { (void)!write(report[1], line.data(), line.size()); };
    if (unshare(CLONE_NEWNS) != 0) {
      // Without the right to mount: a user namespace of our own may have it.
      const uid_t uid = getuid();
      const gid_t gid = getgid();
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
      put("/proc/self/setgroups", "deny");
      put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
      put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    if (mount("sorafumi-full", folder.c_str(), "tmpfs", 0, "size=64k") != 0) _exit(77);
    const std::string file = folder + "/year.ics";
    put(file, kOldCalendar);
    {
      std::ofstream filler(folder + "/filler", std::ios::binary);
      const std::string block(1024, 'x');
      for (int i = 0; i < 128 && filler.write(block.data(), block.size()); ++i) {
      }
    }
    const pid_t cli = fork();
    if (cli == 0) {
      dup2(err_fd, STDERR_FILENO);
      execl(SORAFUMI_CLI_PATH, SORAFUMI_CLI_PATH, "2026-03-20", "--ics", file.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(cli, &status, 0);
    say("status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n");
    say(slurp(file) == kOldCalendar ? "old file kept\n" : "old file changed\n");
    for (const std::string& name : entries(folder)) say("entry " + name + "\n");
    _exit(0);
  }
  close(report[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(err_fd);
  const std::string err = slurp(err_path);
  unlink(err_path);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  EXPECT_EQ(said, "status 1\nold file kept\nentry filler\nentry year.ics\n");
  EXPECT_TRUE(one_line(err));
  EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
}

// "-": the file is the output, and no file named "-" appears; when another
// file fails, nothing is printed.
TEST(CliFiles, ADashWritesToStandardOutput) {
  const std::string folder = fresh_folder("dash");
  RunSetup inside;
  inside.folder = folder;
  const Ended ended = run({"2026-03-20", "--ics", "-"}, inside);
  ASSERT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(ended.out.substr(ended.out.size() - 15), "END:VCALENDAR\r\n");
  const Ended png = run({"2026-03-20", "--png", "-"}, inside);
  ASSERT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1A\n");
  const Ended failed = run({"2026-03-20", "--png", "-", "--ics", folder + "/no-folder/year.ics"}, inside);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_TRUE(entries(folder).empty());
}

// ---- The picture -------------------------------------------------------------

// Without a display for the platform the environment names, Qt's own lines
// stay behind: one line says why.
TEST(CliPng, WithoutAUsableDisplayOneLine) {
  const std::string folder = fresh_folder("png");
  const Ended ended = run({"2026-03-20", "--png", folder + "/grid.png"},
                          with_env({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::nullopt},
                                    {"WAYLAND_DISPLAY", std::nullopt}}));
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.out, "");
  EXPECT_TRUE(one_line(ended.err));
  EXPECT_NE(ended.err.find("cannot draw the PNG image: "), std::string::npos) << ended.err;
  EXPECT_NE(ended.err.find("display"), std::string::npos) << ended.err;
  EXPECT_TRUE(entries(folder).empty());
}

// ---- Messages ----------------------------------------------------------------

struct EchoCase {
  std::string arg;
  std::string shown;  // how the argument comes back, quoted
};
void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.shown; }

class CliEcho : public ::testing::TestWithParam<EchoCase> {};

TEST_P(CliEcho, TheInputComesBackAsUtf8OnOneShortLine) {
  const EchoCase& c = GetParam();
  const Ended ended = run({c.arg});
  EXPECT_EQ(ended.status, 2);
  EXPECT_TRUE(one_line(ended.err));
  EXPECT_TRUE(is_utf8(ended.err)) << ended.err;
  EXPECT_NE(ended.err.find(c.shown), std::string::npos) << ended.err;
  EXPECT_LT(ended.err.size(), 600u);
}

// The text in quotes, cut after sixty characters.
std::string cut_and_quoted(const std::string& sixty) {
  std::string out = "\"";
  out += sixty;
  out += utf8(u8"…");
  return out + "\"";
}

std::string sixty_ff_escapes() {
  std::string s;
  for (int i = 0; i < 60; ++i) s += "\\xFF";
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliEcho,
    ::testing::Values(
        // Shift_JIS 平成 typed into a UTF-8 terminal, a stray C1 byte, a C1 control in UTF-8.
        EchoCase{"\x95\xbd\x90\xac" "1" "\x94N", "\"\\x95\\xBD\\x90\\xAC1\\x94N\""},
        EchoCase{"2023\x85", "\"2023\\x85\""}, EchoCase{"2023\xc2\x85", "\"2023\\u0085\""},
        // 131,071 bytes: sixty characters, then an ellipsis.
        EchoCase{std::string(131071, '7'), cut_and_quoted(std::string(60, '7'))},
        EchoCase{std::string(50000, '\xff'), cut_and_quoted(sixty_ff_escapes())},
        // Numbers as typed, or said to be too large.
        EchoCase{utf8(u8"天正99999999999年1月1日"), utf8(u8"天正 has years 1 to 20: the year is too large")},
        EchoCase{utf8(u8"天正21年1月1日"), utf8(u8"天正 has years 1 to 20, not 21")},
        EchoCase{utf8(u8"天正10年99999999999月1日"), "the month is too large"},
        // The character quoted is the one typed: U+2212 MINUS SIGN, not U+FF0D.
        EchoCase{utf8(u8"大和\u22123年1月1日"), utf8(u8"unknown era \"大和\u2212\"")}));

// ---- Input a person types ------------------------------------------------------

TEST(CliInput, FullWidthDigitsSignsAndBlanksReadAsTheDate) {
  const Ended plain = run({"-666-03-01"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  for (const char8_t* typed : {u8"\u2212666-03-01", u8"－６６６－０３－０１", u8"  -666-3-1\t", u8"　－666-3-1　"}) {
    const Ended ended = run({utf8(typed)});
    EXPECT_EQ(ended.status, 0) << utf8(typed) << ": " << ended.err;
    EXPECT_EQ(ended.out, plain.out) << utf8(typed);
  }
}

// ---- Options --------------------------------------------------------------------

TEST(CliOptions, TrailingWordsAndRepeatedFilesAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Case& c : {Case{{"--help", "junk"}, "malformed date \"junk\""},
                        Case{{"--version", "2101-01-01"}, "year 2101"},
                        Case{{"--help", "--xml"}, "unknown option \"--xml\""},
                        Case{{"--ics", "a.ics", "--ics", "b.ics"}, "--ics given twice (\"a.ics\" and \"b.ics\")"},
                        Case{{"--png", "a.png", "2023-04-19", "--png", "a.png"}, "--png given twice"},
                        Case{{"--png", "-", "--ics", "-"}, "both write to standard output"}}) {
    const Ended ended = run(c.args);
    EXPECT_EQ(ended.status, 2) << c.args[0];
    EXPECT_EQ(ended.out, "");
    EXPECT_TRUE(one_line(ended.err));
    EXPECT_NE(ended.err.find(c.says), std::string::npos) << ended.err;
  }
  EXPECT_EQ(run({"--help", "2023-04-19"}).status, 0);
}

// ---- Which sky -------------------------------------------------------------------

std::string ephemeris_of(const std::string& json) {
  const std::string key = "\"ephemeris\": \"";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "(none)";
  return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

TEST(CliEphemeris, TheJsonNamesTheTheoryAndAMissingFileIsSaidOnce) {
  const std::string empty = fresh_folder("ephe");
  struct Case {
    const char* date;
    bool files_gone;
    const char* theory;
    bool warned;
  };
  for (const Case& c : {Case{"2026-03-20", false, "files", false}, Case{"2026-03-20", true, "moshier", true},
                        Case{"1500-03-20", false, "moshier", false}, Case{"1500-03-20", true, "moshier", false},
                        // The day's 暦注 of 1801 follow the Sun from late 1799, before the files.
                        Case{"1801-06-01", false, "moshier", false}, Case{"1802-06-01", false, "files", false}}) {
    RunSetup setup;
    if (c.files_gone) setup.env = {{"SE_EPHE_PATH", empty}};
    const Ended ended = run({"--json", c.date}, setup);
    ASSERT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ephemeris_of(ended.out), c.theory) << c.date << " files gone " << c.files_gone;
    if (c.warned) {
      EXPECT_TRUE(one_line(ended.err));
      EXPECT_NE(ended.err.find("Swiss Ephemeris files cannot be read"), std::string::npos) << ended.err;
    } else {
      EXPECT_EQ(ended.err, "") << c.date;
    }
  }
  // The text with --precise says it too; plain text asks the ephemeris nothing.
  const Ended precise = run({"--precise", "2026-03-20"}, with_env({{"SE_EPHE_PATH", empty}}));
  EXPECT_EQ(precise.status, 0);
  EXPECT_TRUE(one_line(precise.err));
  EXPECT_EQ(run({"2026-03-20"}, with_env({{"SE_EPHE_PATH", empty}})).err, "");
}

// ---- Today -----------------------------------------------------------------------

// The first second of a civil day in Japan.
std::time_t jst_midnight(int year, int month, int day) {
  return (static_cast<std::time_t>(Day_Number(year, month, day)) - kUnixEpochDayNumber) * 86400 - kJstOffsetSeconds;
}

TEST(CliToday, OutsideTheYearsIsRefusedLikeAnyDate) {
  const CliRequest no_date;
  struct Case {
    std::time_t now;
    const char* error;  // empty: today is shown
  };
  const std::string last = std::to_string(kYearRange.high);
  const std::string after = std::to_string(kYearRange.high + 1) + "-01-01";
  const std::string before = std::to_string(kYearRange.low - 1) + "-12-31";
  const std::string range = std::to_string(kYearRange.low) + " to " + last;
  const Case cases[] = {
      {jst_midnight(kYearRange.high + 1, 1, 1) - 1, ""},
      {jst_midnight(kYearRange.high + 1, 1, 1), ""},
      {jst_midnight(kYearRange.low, 1, 1), ""},
      {jst_midnight(kYearRange.low, 1, 1) - 1, ""},
  };
  const std::string expected[] = {"", "today in Japan is " + after + ", outside the almanac's years " + range, "",
                                  "today in Japan is " + before + ", outside the almanac's years " + range};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const CliDateChoice choice = choose_cli_date(no_date, cases[i].now);
    if (expected[i].empty()) {
      EXPECT_EQ(choice.error, "") << i;
    } else {
      EXPECT_EQ(choice.error.rfind(expected[i], 0), 0u) << choice.error;
    }
  }
  // The last second of the range is its last day.
  const CliDateChoice last_day = choose_cli_date(no_date, jst_midnight(kYearRange.high + 1, 1, 1) - 1);
  EXPECT_EQ((std::vector<int>{last_day.date.year, last_day.date.month, last_day.date.day}),
            (std::vector<int>{kYearRange.high, 12, 31}));
}

}  // namespace
