#include "text/csv_records.h"

Csv_Record_Reader::Csv_Record_Reader(std::size_t max_record) : max_record_(max_record) {}

bool Csv_Record_Reader::add_line(std::string_view line) {
  if (open_) {
    // The line continues a quoted field across its break.
    if (held_ < max_record_) field_ += '\n';
    ++held_;
  }
  open_ = true;
  bool quote_closed = false;  // just after a closing quote
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (in_quotes_) {
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          ++i;
        } else {
          in_quotes_ = false;
          quote_closed = true;
          continue;
        }
      }
    } else if (c == ',') {
      building_.push_back(std::move(field_));
      field_.clear();
      quote_closed = false;
      continue;
    } else if (c == '"' && field_.empty() && !quote_closed) {
      in_quotes_ = true;
      continue;
    }
    // Text after a closing quote is kept, as spreadsheets keep it.
    if (held_ < max_record_) field_ += c;
    else building_too_long_ = true;
    ++held_;
  }
  if (in_quotes_) return false;
  complete();
  return true;
}

bool Csv_Record_Reader::finish() {
  if (!open_) return false;
  in_quotes_ = false;
  complete();
  return true;
}

void Csv_Record_Reader::complete() {
  building_.push_back(std::move(field_));
  field_.clear();
  fields_.swap(building_);
  building_.clear();
  too_long_ = building_too_long_;
  building_too_long_ = false;
  held_ = 0;
  open_ = false;
}

void Append_Csv_Field(std::string& out, std::string_view field) {
  const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quoted) {
    out.append(field);
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}
