// Well-formed UTF-8 (RFC 3629): what every text the programs and the library
// hand on must be.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 character at text[i] and its code
// point, or 0 when the byte there starts none (overlong forms, surrogates
// and values past U+10FFFF included).
std::size_t Utf8_Character(std::string_view text, std::size_t i, char32_t& c);

// Whether every byte belongs to a well-formed UTF-8 character.
bool Is_Utf8(std::string_view text);

// The text with each byte that belongs to no well-formed character replaced
// by U+FFFD REPLACEMENT CHARACTER; a UTF-8 text comes back as it is.
std::string Utf8_Replacing_Invalid(std::string_view text);
