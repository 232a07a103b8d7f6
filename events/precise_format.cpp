#include "events/precise_format.h"

#include <cmath>
#include <cstdio>

#include "engine/jst_time.h"
#include "events/event_line.h"
#include "events/event_names.h"
#include "text/cp932.h"
#include "text/json_text.h"

namespace {

// "YYYY/MM/DD hh:mm:ss" exactly as the list shows the traditional time: the
// list line without its name field (five bytes and a space).
std::string list_time(double jd) { return Event_line(std::string(), jd).substr(6); }

std::string name_utf8(const tagPreciseEvent& event, Event_kind kind) {
  return Cp932_To_Utf8(kind == Event_kind::term ? Term_name(event.angle) : Phase_name(event.angle));
}

}  // namespace

std::string Iso_jst_time(double jd) { return Jst_Iso_Text(jd); }

std::string Precise_json_item(const tagPreciseEvent& event, Event_kind kind) {
  char sigma[32];
  std::snprintf(sigma, sizeof sigma, "%.1f", event.sigma_s);
  std::string item = "{\"name\": " + json_string(name_utf8(event, kind)) +
                     ", \"time\": " + json_string(Iso_jst_time(event.jd)) + ", \"traditional\": ";
  item += event.traditional_jd ? json_string(Iso_jst_time(*event.traditional_jd)) : "null";
  item += std::string(", \"sigma_s\": ") + sigma;
  item += std::string(", \"date_differs\": ") + (event.date_differs ? "true" : "false");
  item += std::string(", \"date_uncertain\": ") + (event.date_uncertain ? "true" : "false") + "}";
  return item;
}

std::string Precise_json_array(const std::vector<tagPreciseEvent>& events, Event_kind kind) {
  std::string out = "[";
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i) out += ", ";
    out += Precise_json_item(events[i], kind);
  }
  return out + "]";
}

std::string Precise_json_object(const Precise_year& year) {
  return "{\"terms\": " + Precise_json_array(year.terms, Event_kind::term) +
         ", \"phases\": " + Precise_json_array(year.phases, Event_kind::phase) + "}";
}

std::string Signed_hms(double seconds) {
  if (!(std::fabs(seconds) < 1e15)) return "invalid";
  const long long whole = std::llround(std::fabs(seconds));
  char text[48];
  std::snprintf(text, sizeof text, "%c%lld:%02lld:%02lld", seconds < 0 && whole ? '-' : '+', whole / 3600,
                whole / 60 % 60, whole % 60);
  return text;
}

std::string Precise_line_suffix(const tagPreciseEvent& event) {
  std::string suffix = "  真 " + list_time(event.jd);
  if (event.traditional_jd) suffix += " 差 " + Signed_hms((*event.traditional_jd - event.jd) * 86400.0);
  if (event.date_differs) suffix += "  ※日付違い";
  if (event.date_uncertain) suffix += "  ※日付不確か";
  return suffix;
}

std::string Missing_precise_suffix() { return "  真 --"; }
