// Settings kept across runs of the program, by key (in the user's
// configuration, under the application's name).
#pragma once

#include <string>

// The stored text of `key`, or `fallback` when none is stored.
std::string toolkit_setting(const char* key, const std::string& fallback);
void toolkit_store_setting(const char* key, const std::string& value);
