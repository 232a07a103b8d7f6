// JSON text of UTF-8 strings, for every program that writes JSON.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal of a UTF-8 text: quotes, backslashes and control
// characters escaped, every other byte as it is.
std::string json_string(const std::string& utf8);

// The same literal appended to `out`, plain runs copied whole (the batch
// converter writes a million lines a second through it).
void append_json_string(std::string& out, std::string_view utf8);
