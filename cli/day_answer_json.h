// The "day" object of sorafumi-cli --json: the day's answer from the library,
// numbers as numbers and names as UTF-8.
#pragma once

#include <string>

#include "cli/cli_arguments.h"
#include "engine/sky_theory.h"

// The object's text (one line) into `json`, from the library's day() and
// day_json(), and the theory of the true sky the day used (the holidays' and
// the 暦注's) added to `theories`; the one-line error of a failing
// ephemeris, empty when all went well.
std::string day_answer_json(const CliDate& date, std::string& json, tagSkyTheories& theories,
                            const tagCalendarOptions& options = {});
