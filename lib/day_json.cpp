#include "lib/day_json.h"

#include "text/json_text.h"

#include <charconv>

namespace sorafumi::detail {

namespace {

// The string, or null.
void append_name(std::string& out, const std::string* text) {
  if (text) append_json_string(out, *text);
  else out += "null";
}

// The number when `present`, or null.
void append_number(std::string& out, bool present, int value) {
  if (present) append_int(out, value);
  else out += "null";
}

// The 暦注, nulls in a view without them.
void append_annotations_json(std::string& out, const DayView& a) {
  if (!a.kou) {
    out += ", \"sekki_month\": null, \"juunichoku\": null, \"kyusei\": null, \"senjitsu\": null, \"kou\": null";
    return;
  }
  out += ", \"sekki_month\": {\"number\": ";
  append_int(out, a.sekki_month);
  out += ", \"kanshi\": ";
  append_name(out, a.sekki_month_kanshi);
  out += "}, \"juunichoku\": ";
  append_name(out, a.juunichoku);
  out += ", \"kyusei\": {\"year\": ";
  append_name(out, a.kyusei[0]);
  out += ", \"month\": ";
  append_name(out, a.kyusei[1]);
  out += ", \"day\": ";
  append_name(out, a.kyusei[2]);
  out += "}, \"senjitsu\": [";
  for (int i = 0; i < a.senjitsu_count; ++i) {
    if (i) out += ", ";
    append_name(out, a.senjitsu[i]);
  }
  out += "], \"kou\": ";
  append_name(out, a.kou);
}

}  // namespace

void append_int(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void append_day_json(std::string& out, const DayView& a) {
  if (a.lunar) {
    out += "{\"lunar_year\": ";
    append_int(out, a.lunar->year);
    out += ", \"lunar_month\": ";
    append_int(out, a.lunar->month);
    out += a.lunar->leap ? ", \"leap\": true, \"lunar_day\": " : ", \"leap\": false, \"lunar_day\": ";
    append_int(out, a.lunar->day);
  } else {
    out += "{\"lunar_year\": null, \"lunar_month\": null, \"leap\": null, \"lunar_day\": null";
  }
  out += ", \"era\": ";
  append_name(out, a.era);
  out += ", \"era_year\": ";
  append_number(out, a.era != nullptr, a.era_year);
  out += ", \"emperor\": ";
  append_name(out, a.emperor);
  out += ", \"reign_year\": ";
  append_number(out, a.emperor != nullptr, a.reign_year);
  out += ", \"weekday\": ";
  append_name(out, a.weekday);
  out += ", \"rokuyou\": ";
  append_name(out, a.rokuyou);
  out += ", \"day_kanshi\": ";
  append_name(out, a.day_kanshi);
  out += ", \"year_kanshi\": ";
  append_name(out, a.year_kanshi);
  out += ", \"shuku\": ";
  append_name(out, a.shuku);
  out += ", \"holiday\": ";
  append_name(out, a.holiday);
  out += ", \"weekday_index\": ";
  append_int(out, a.weekday_index);
  out += ", \"rokuyou_index\": ";
  append_number(out, a.rokuyou != nullptr, a.rokuyou_index);
  out += ", \"day_kanshi_index\": ";
  append_int(out, a.day_kanshi_index);
  out += ", \"year_kanshi_index\": ";
  append_int(out, a.year_kanshi_index);
  out += ", \"shuku_index\": ";
  append_int(out, a.shuku_index);
  append_annotations_json(out, a);
  out += '}';
}

}  // namespace sorafumi::detail
