#include "text/iso_date.h"

namespace {

char* two_digits(char* out, int value) {
  *out++ = static_cast<char>('0' + value / 10 % 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}

}  // namespace

char* Write_Iso_Date(char* out, int year, int month, int day) {
  // The year's digits backwards from its last, at least four.
  long long y = year;
  if (y < 0) {
    *out++ = '-';
    y = -y;
  }
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + y % 10);
    y /= 10;
  } while (y > 0);
  while (n < 4) digits[n++] = '0';
  while (n > 0) *out++ = digits[--n];
  *out++ = '-';
  out = two_digits(out, month);
  *out++ = '-';
  return two_digits(out, day);
}
