// Whether bytes are well-formed UTF-8, and a well-formed copy of any bytes.
#pragma once

#include <string>
#include <string_view>

// Length of the well-formed UTF-8 sequence at text[i], or 0 (a stray byte, an
// overlong form, a surrogate, a sequence cut off by the end).
std::size_t Utf8_Sequence_Length(std::string_view text, std::size_t i);

bool Is_Ascii(std::string_view text);
bool Is_Well_Formed_Utf8(std::string_view text);

// The text appended as well-formed UTF-8: each byte that starts no character
// becomes U+FFFD.
void Append_Well_Formed_Utf8(std::string& out, std::string_view text);
