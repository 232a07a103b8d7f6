// Values remembered across runs (Qt's settings of the organisation
// "Sorafumi", application "sorafumi": ~/.config/Sorafumi/sorafumi.conf).
// Keys and values are ASCII.
#pragma once

#include <string>

// The value stored under `key`, or `fallback` when there is none.
std::string toolkit_setting(const char* key, const std::string& fallback);

void toolkit_set_setting(const char* key, const std::string& value);
