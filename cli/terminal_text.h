// Text for a terminal: CP932 text drawn in a 12-pixel font takes one column
// per byte, two per kanji. A terminal counts columns by wcwidth, and there
// some two-byte characters (● and ○, for one) take a single column; each
// such character is followed by the blanks that make up its byte width, so
// that what follows stays in its column.
#pragma once

#include <string>

// Columns a terminal gives a character (glibc's wcwidth under a UTF-8
// locale; C.UTF-8 when the current one is not UTF-8); -1 for a control.
int terminal_columns(char32_t c);

// The columns of a UTF-8 text; a control character counts as none.
int terminal_width(const std::string& utf8);

// CP932 text as UTF-8, each character padded to its byte width.
std::string terminal_text(const std::string& cp932);

// Makes LC_CTYPE the environment's when that is UTF-8, else C.UTF-8, so that
// wcwidth counts as terminals do.
void use_utf8_ctype();
