// Which options go with --batch: it reads its dates from standard input and
// writes JSON lines, or with --tsv columns; nothing else.
#pragma once

#include <optional>
#include <string>

#include "sorafumi/lines.h"

#include "cli/cli_arguments.h"

// Empty when the request's options go together; otherwise the one-line error.
std::string batch_option_conflict(const CliRequest& request);

// The encoding --encoding names (empty: auto), or nothing for an unknown name.
std::optional<sorafumi::Encoding> batch_encoding(const std::string& name);
