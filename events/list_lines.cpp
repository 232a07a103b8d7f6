#include "events/event_lists.h"
#include "events/event_line.h"
#include "events/event_names.h"
#include "events/year_events.h"

namespace {

std::vector<std::string> lines(const char* header, const std::vector<tagEvent>& table,
                               std::string (*name)(double)) {
  std::vector<std::string> out{header};
  out.reserve(table.size() + 1);
  for (const tagEvent& e : table) out.push_back(Event_line(name(e.angle), e.jd));
  return out;
}

}  // namespace

std::vector<std::string> Term_list_lines(const std::vector<tagEvent>& terms) {
  return lines("二十四節気", terms, Term_name);
}

std::vector<std::string> Phase_list_lines(const std::vector<tagEvent>& phases) {
  return lines("月のこよみ", phases, Phase_name);
}

std::vector<std::string> Term_list_lines(double year) { return Term_list_lines(Term_table(year)); }

std::vector<std::string> Phase_list_lines(double year) { return Phase_list_lines(Phase_table(year)); }

void Mark_list_reckoning(std::vector<std::string>& lines, bool true_instants) {
  if (!lines.empty()) lines.front() += true_instants ? "（真の時刻）" : "（従来の時刻）";
}
