// Choices a reader may make where published calendars differ, passed down as
// a value: the window, the command line and the batch each hold their own.
#pragma once

#include <optional>
#include <string_view>

// The months from 2033-08-25 to 2034-03-19. No reading keeps every rule of
// the 天保暦 (冬至 in the 11th month, 秋分 in the 8th, 春分 in the 2nd), and
// almanac makers publish three:
enum class Leap2033 {
  kSeventh = 7,      // 閏7月 from 2033-08-25: the month table's reading
  kEleventh = 11,    // 閏11月 from 2033-12-22
  kFirstOf2034 = 1,  // 閏1月 from 2034-02-19; the New Year of 2034 falls on 01-20
};

struct tagCalendarOptions {
  Leap2033 leap_2033 = Leap2033::kSeventh;
  bool operator==(const tagCalendarOptions&) const = default;
};

// The reading a number names: "7", "11" or "1"; nothing for any other text.
inline std::optional<Leap2033> Leap_2033_From_Text(std::string_view text) {
  if (text == "7") return Leap2033::kSeventh;
  if (text == "11") return Leap2033::kEleventh;
  if (text == "1") return Leap2033::kFirstOf2034;
  return std::nullopt;
}

// The number that names a reading: 7, 11 or 1.
inline int Leap_2033_Number(Leap2033 reading) { return static_cast<int>(reading); }
