// The "day" object of sorafumi-cli --json: the day's answer from the library,
// numbers as numbers and names as UTF-8.
#pragma once

#include <string>

#include "cli/cli_arguments.h"

// The object's text (one line) into `json`; the one-line error of a failing
// ephemeris, empty when all went well.
std::string day_answer_json(const CliDate& date, std::string& json, const tagCalendarOptions& options = {});
