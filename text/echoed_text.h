// What the user typed, repeated in a one-line message (a terminal's, a
// program's). The
// message must stay UTF-8, one line, and short, and must not steer the
// terminal, whatever bytes the argument held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest echo, in characters; a longer text ends in "…".
inline constexpr std::size_t kEchoedCharacters = 60;

// `bytes` for a message: valid UTF-8 as it is; a byte that belongs to no
// UTF-8 character (Shift_JIS, Latin-1, a stray C1 byte) as \xNN; a control
// character as \xNN (C0 and DEL) or \uNNNN (C1, the line and paragraph
// separators, the bidirectional controls). At most `limit` characters (each
// escape counts as one), then "…".
std::string echoed_text(std::string_view bytes, std::size_t limit = kEchoedCharacters);

// Whether every byte belongs to a well-formed UTF-8 character.
bool is_utf8(std::string_view bytes);

// One code point as UTF-8.
std::string utf8_of(char32_t c);
