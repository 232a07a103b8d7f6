#include "calendar/almanac_json.h"

#include <cmath>
#include <cstdio>

#include "text/cp932.h"
#include "text/json_text.h"

namespace {

template <typename Day>
std::string date_list(const std::vector<Day>& days, const std::string& indent) {
  if (days.empty()) return "[]";
  std::string out = "[";
  for (std::size_t i = 0; i < days.size(); ++i) {
    out += i == 0 ? "\n" : ",\n";
    out += indent + "    {";
    Append_Date_Json_Members(out, days[i].day);
    out += ", \"name\": " + json_string(Cp932_To_Utf8(days[i].name)) + "}";
  }
  return out + "\n" + indent + "  ]";
}

std::string clock_or_null(const std::optional<double>& jd_ut) {
  return jd_ut ? json_string(Jst_Clock_Text(*jd_ut)) : "null";
}

}  // namespace

std::string Almanac_Json(const std::vector<tagHoliday>& holidays,
                         const std::vector<tagZassetsu>& zassetsu, const tagAlmanacDay& day,
                         const std::string& indent, const std::string& eclipses_json) {
  char age[32] = "null";  // never NaN in JSON
  if (std::isfinite(day.moon_age)) std::snprintf(age, sizeof age, "%.2f", day.moon_age);
  std::string out = "{\n";
  out += indent + "  \"holidays\": " + date_list(holidays, indent) + ",\n";
  out += indent + "  \"zassetsu\": " + date_list(zassetsu, indent) + ",\n";
  out += indent + "  \"day\": {\"moon_age\": " + age + ", \"sunrise\": " + clock_or_null(day.sunrise) +
         ", \"sunset\": " + clock_or_null(day.sunset) + ", \"moonrise\": " + clock_or_null(day.moonrise) +
         ", \"moonset\": " + clock_or_null(day.moonset) + "}";
  if (!eclipses_json.empty()) out += ",\n" + indent + "  \"eclipses\": " + eclipses_json;
  out += "\n";
  return out + indent + "}";
}
