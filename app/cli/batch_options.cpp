#include "app/cli/batch_options.h"

std::string batch_option_conflict(const CliRequest& request) {
  if (request.tsv && !request.batch) return "--tsv goes with --batch: sorafumi-cli --batch --tsv < FILE";
  if (!request.batch) return {};
  if (!request.date_text.empty())
    return "--batch reads its dates from standard input, one per line: give no DATE";
  if (request.json && request.tsv) return "--batch writes JSON lines, or with --tsv columns: not both";
  if (request.precise || !request.png_file.empty() || !request.ics_file.empty() || request.place)
    return "--batch takes only --tsv (or --json, its default): not --precise, --at, --png or --ics";
  return {};
}
