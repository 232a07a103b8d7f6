// RFC 4180 CSV: records read from lines (a quoted field may hold commas,
// doubled quotes and line breaks, so a record may take several lines) and
// fields written back so that any spreadsheet reads them as they were.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Csv_Record_Reader {
 public:
  // At most this many bytes of a record are kept; the rest of it is read
  // through and the record is marked too long.
  explicit Csv_Record_Reader(std::size_t max_record);

  // Takes the next line (without its end). True when it completes a record:
  // fields() holds it until the next call. A line break inside quotes stays
  // in the field as "\n".
  bool add_line(std::string_view line);
  // At the end of the input: true when a record was still open (a quote never
  // closed); it is completed as it stands.
  bool finish();

  const std::vector<std::string>& fields() const { return fields_; }
  bool too_long() const { return too_long_; }

 private:
  void complete();

  std::size_t max_record_;
  std::vector<std::string> fields_;
  std::vector<std::string> building_;
  std::string field_;
  std::size_t held_ = 0;
  bool in_quotes_ = false;
  bool open_ = false;  // a record has begun and not ended
  bool too_long_ = false;
  bool building_too_long_ = false;
};

// The field appended as CSV: in quotes (each quote doubled) when it holds a
// comma, a quote, a CR or a LF, or starts or ends with a blank.
void Append_Csv_Field(std::string& out, std::string_view field);
