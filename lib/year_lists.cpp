#include "calendar/almanac.h"
#include "lib/utf8_names.h"
#include "sorafumi/year.h"
#include "sorafumi/year_lists.h"

namespace sorafumi {

namespace {

// The list's lines after its header, in UTF-8.
std::vector<std::string> lines_utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  if (lines.size() > 1) out.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(detail::utf8(lines[i]));
  return out;
}

}  // namespace

Result<YearListLines> year_list_lines(int year) {
  // year_events() refuses a year outside the almanac with its message.
  if (const Result<YearEvents> events = year_events(year); !events) return events.error();
  const auto events = Almanac_Year_Events(year);
  return YearListLines{lines_utf8(events->term_lines), lines_utf8(events->phase_lines)};
}

}  // namespace sorafumi
