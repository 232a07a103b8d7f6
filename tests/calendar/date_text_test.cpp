// Reading typed date text: the numerals, the era and reign names, 閏, the
// old-calendar form, and the texts that are not dates.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "calendar/date_text.h"
#include "calendar/tables/era_table.h"
#include "date_text_input.h"

namespace {

struct Form {
  const char8_t* text;
  DateKind kind;
  const char* name;  // the era's or reign's label; "" for a lunar year
  int year;
  bool leap;
  int month, day;
};

class AcceptedForms : public testing::TestWithParam<Form> {};

TEST_P(AcceptedForms, ReadAsTheDateTheyWrite) {
  const Form& f = GetParam();
  const tagDateConversion c = parse_utf8(f.text);
  ASSERT_EQ(c.refusal, DateRefusal::kNone) << reinterpret_cast<const char*>(f.text);
  const tagWrittenDate& w = c.written;
  EXPECT_EQ(w.kind, f.kind);
  const char* label = w.kind == DateKind::kEra     ? Era_table[w.table_index].label
                      : w.kind == DateKind::kReign ? Reign_table[w.table_index].label
                                                   : "";
  EXPECT_STREQ(label, f.name);
  EXPECT_EQ(w.year, f.year);
  EXPECT_EQ(w.leap, f.leap);
  EXPECT_EQ(w.month, f.month);
  EXPECT_EQ(w.day, f.day);
}

constexpr DateKind kEra = DateKind::kEra;
constexpr DateKind kReign = DateKind::kReign;
constexpr DateKind kLunar = DateKind::kLunarYear;

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedForms,
    testing::Values(
        Form{u8"天正10年6月2日", kEra, "天正", 10, false, 6, 2},
        Form{u8"天正１０年６月２日", kEra, "天正", 10, false, 6, 2},  // full-width digits
        Form{u8"天正十年六月二日", kEra, "天正", 10, false, 6, 2},
        Form{u8"元禄十五年十二月十四日", kEra, "元禄", 15, false, 12, 14},
        Form{u8"明治四十五年七月二十九日", kEra, "明治", 45, false, 7, 29},
        Form{u8"応永九十九年一月一日", kEra, "応永", 99, false, 1, 1},  // counting style to 99
        Form{u8"天正廿年二月廿一日", kEra, "天正", 20, false, 2, 21},
        Form{u8"天正十年五月卅日", kEra, "天正", 10, false, 5, 30},
        Form{u8"元亀元年8月1日", kEra, "元亀", 1, false, 8, 1},
        Form{u8"延元元年1月1日", kEra, "延元", 1, false, 1, 1},  // an era ending in 元, then 元年
        Form{u8"天平感宝元年5月1日", kEra, "天平感宝", 1, false, 5, 1},  // the longest name wins
        Form{u8"天平2年1月1日", kEra, "天平", 2, false, 1, 1},
        Form{u8"延喜23年閏4月11日", kEra, "延喜", 23, true, 4, 11},
        Form{u8"正慶元年4月28日", kEra, "正慶", 1, false, 4, 28},  // the northern court
        Form{u8" 天正 10 年　6 月 2 日 ", kEra, "天正", 10, false, 6, 2},  // spaces between parts
        Form{u8"推古天皇12年4月3日", kReign, "(推古天皇)", 12, false, 4, 3},
        Form{u8"(推古天皇)12年4月3日", kReign, "(推古天皇)", 12, false, 4, 3},
        Form{u8"（推古天皇）十二年四月三日", kReign, "(推古天皇)", 12, false, 4, 3},
        Form{u8"神武即位前天皇元年1月1日", kReign, "(神武即位前天皇)", 1, false, 1, 1},
        Form{u8"神功皇后3年1月1日", kReign, "(神功皇后)", 3, false, 1, 1},
        Form{u8"旧暦2023年閏2月29日", kLunar, "", 2023, true, 2, 29},
        Form{u8"旧2023年閏2月29日", kLunar, "", 2023, true, 2, 29},
        Form{u8"旧暦二〇二三年閏二月二十九日", kLunar, "", 2023, true, 2, 29},
        Form{u8"旧暦〇年1月1日", kLunar, "", 0, false, 1, 1},
        Form{u8"旧暦-525年8月20日", kLunar, "", -525, false, 8, 20},
        Form{u8"旧暦－５２５年８月２０日", kLunar, "", -525, false, 8, 20},
        Form{u8"旧暦−五二五年八月二十日", kLunar, "", -525, false, 8, 20}));

// A typed text as a test parameter, printed as the UTF-8 it is.
struct Typed {
  const char8_t* text;
  friend void PrintTo(const Typed& t, std::ostream* out) { *out << reinterpret_cast<const char*>(t.text); }
};

class MalformedText : public testing::TestWithParam<Typed> {};

TEST_P(MalformedText, IsRefusedAsNotADate) {
  EXPECT_EQ(parse_utf8(GetParam().text).refusal, DateRefusal::kMalformed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedText,
    testing::Values(Typed{u8""}, Typed{u8"   "}, Typed{u8"天正"}, Typed{u8"天正10"}, Typed{u8"天正10年6月2"},
                    Typed{u8"天正10年6月2日です"}, Typed{u8"天正年6月2日"},
                    Typed{u8"天正10年一二月2日"},  // digit by digit is for years only
                    Typed{u8"天正10年十〇月2日"},
                    Typed{u8"天正-10年6月2日"},  // only a lunar year has a sign
                    Typed{u8"旧暦元年1月1日"}, Typed{u8"旧暦年1月1日"}, Typed{u8"旧暦2023年閏閏2月1日"},
                    Typed{u8"天正10年6月2日日"}, Typed{u8"天正10年6月2日\n"},
                    Typed{u8"天正\uFFFD年6月2日"}));

TEST(DateText, NamesTheEraItDoesNotKnow) {
  const tagDateConversion c = parse_utf8(u8"天下十年六月二日");
  EXPECT_EQ(c.refusal, DateRefusal::kUnknownEra);
  EXPECT_EQ(c.unknown, U"天下");
  // Text that begins with a number names no era: it is a civil date.
  EXPECT_EQ(parse_utf8(u8"2023-04-19").written.kind, DateKind::kCivil);
  EXPECT_EQ(parse_utf8(u8"十年六月二日").written.kind, DateKind::kCivil);
  // A reign opened with a parenthesis must close it.
  EXPECT_EQ(parse_utf8(u8"(推古天皇12年4月3日").refusal, DateRefusal::kUnknownEra);
  // The name as typed, a control character too: the message escapes it.
  EXPECT_EQ(parse_utf8(u8"天\n下1年1月1日").unknown, U"天\n下");
}

TEST(DateText, HugeNumbersStayRefusableNotWrapped) {
  const tagDateConversion c = convert_utf8(u8"天正99999999999999999999年1月1日");
  EXPECT_EQ(c.refusal, DateRefusal::kYearNotReached);
  EXPECT_GT(c.written.year, 0);
  EXPECT_EQ(convert_utf8(u8"旧暦-99999999999999年1月1日").refusal, DateRefusal::kLunarYearOutside);
}

TEST(DateText, ReadsUtf8BytesThatAreNotUtf8AsReplacementCharacters) {
  EXPECT_EQ(Decode_Utf8("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(Decode_Utf8("\xe5\xb9"), U"\uFFFD\uFFFD");                  // cut short
  EXPECT_EQ(Decode_Utf8("\xc0\xaf"), U"\uFFFD\uFFFD");                  // overlong
  EXPECT_EQ(Decode_Utf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");        // a surrogate
  EXPECT_EQ(Decode_Utf8("\xf0\x9f\x98\x80"), U"\U0001F600");
}

// The window's fields give Shift_JIS; this file's narrow literals are Shift_JIS.
TEST(DateText, ReadsShiftJisTextAsTheWindowGivesIt) {
  const tagDateConversion c = Convert_Date_Text_Cp932("天正十年六月二日");
  ASSERT_EQ(c.refusal, DateRefusal::kNone);
  EXPECT_EQ(c.civil.year, 1582);
  EXPECT_EQ(c.civil.month, 6);
  EXPECT_EQ(c.civil.day, 21);
  EXPECT_EQ(Convert_Date_Text_Cp932("旧暦２０２３年閏２月２９日").civil.day, 19);
  // A byte with no Shift_JIS meaning cannot pass for part of a date.
  EXPECT_EQ(Convert_Date_Text_Cp932("天正10年6月2日\xff").refusal, DateRefusal::kMalformed);
}

}  // namespace
