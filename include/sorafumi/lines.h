// libsorafumi: lines of text as the batch converter reads them, for every
// program that answers a stream or a column of dates one line at a time
// (sorafumi-cli --batch and the Python module's convert_many use these).
//
//   sorafumi::LineReader reader;            // encoding found by itself
//   reader.feed(bytes);                     // as they arrive
//   for (sorafumi::Line line; reader.next(line);)
//     if (std::string refusal = sorafumi::line_refusal(line); !refusal.empty()) ...
//     else ... sorafumi::read_date(line.text) ...
//   reader.finish();                        // then next() again for the last line
//
// A line ends at CR, LF or CRLF; a last line needs no end; a byte order mark
// before the first line is no text (so an input of only a mark has no line).
// A line longer than kMaxLineBytes is never held: its text is its start
// only, its length is counted, and line_refusal() refuses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sorafumi/export.h"

namespace sorafumi {

// The longest line read as a date, in bytes of UTF-8; a date takes a few dozen.
inline constexpr std::size_t kMaxLineBytes = 4096;
// How much of a line over the cap is kept as its text (cut at a character).
inline constexpr std::size_t kTooLongEchoBytes = 60;

enum class Encoding {
  automatic,  // a byte order mark decides (UTF-8, UTF-16 LE or BE); without one,
              // the first line that is not ASCII: UTF-8 if it is, else CP932 if it reads so
  utf8,
  utf16,      // little-endian unless a byte order mark says big-endian
  cp932,      // Shift_JIS as Windows writes it
};

struct Line {
  std::string_view text;      // well-formed UTF-8, without its end; over the cap, its start
  std::uint64_t bytes = 0;    // the line's length as read (UTF-16 counted as UTF-8)
  bool too_long = false;      // longer than kMaxLineBytes
};

// One line given whole (an item of a list): a line end (LF, CR or CRLF) cut
// off its end and, for the first line, a UTF-8 byte order mark off its start;
// bytes that are not UTF-8 are kept as they are (the reader of the date
// refuses them). `text` views `item`.
SORAFUMI_API Line line_of(std::string_view item, bool first = false);

// The one-line refusal of a line that cannot be a date by its shape alone
// (empty, longer than the cap); empty when the line is to be read.
SORAFUMI_API std::string line_refusal(const Line& line);

// Bytes in, lines out, in order; memory stays within a few times the cap
// whatever the input. Holds its own iconv descriptors: readers on several
// threads share nothing. Not copyable.
class SORAFUMI_API LineReader {
 public:
  explicit LineReader(Encoding encoding = Encoding::automatic);
  ~LineReader();
  LineReader(LineReader&&) noexcept;
  LineReader& operator=(LineReader&&) noexcept;

  // The next bytes. They are read in place: keep them until next() says false.
  void feed(std::string_view bytes);
  // The input has ended; next() then gives the last line if it had no end.
  void finish();
  // The next whole line; false when the bytes so far hold no more. Its text
  // stays good until the next call of next() or feed().
  bool next(Line& line);

  // What the input is read as: automatic until a line or a mark decided.
  Encoding encoding() const;
  // It began with a byte order mark.
  bool had_byte_order_mark() const;
  // Read as CP932 because it was not UTF-8 (no mark, automatic).
  bool guessed_cp932() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sorafumi
