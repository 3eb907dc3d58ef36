// The codes a drawing's texts may hold.
#include "cad/jwread/gtjwtextcodes.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  const char* in;
  const char* out;
};

TEST(JwTextCodes, Trim) {
  // A trailing run of dots of one width is cut, but the cut stops where the width changes: "AB･・"
  // loses the wide dot and keeps the narrow one. A text that is one dot stays.
  const Row rows[] = {{"AB･", "AB"}, {"AB・・", "AB"}, {"AB･・", "AB･"}, {"・", "・"}, {"･", "･"}, {"", ""},
                      {"A・B", "A・B"}, {"AB", "AB"}};
  for (const Row& row : rows) EXPECT_EQ(gtjw::Trim(row.in), row.out) << row.in;
}

TEST(JwTextCodes, CaretCodes) {
  // "^c2" reads as "^u2" does, but before a space the c turns into u and the caret stays. In
  // "^^u2" the first caret is plain text and the second opens the code.
  const Row rows[] = {
      {"^u2", "\\u２\\m"}, {"^d2", "\\d２\\m"}, {"^c2", "\\u２\\m"}, {"^B1", "\\b１"},  {"^O1", "\\b１"},
      {"^x", "^x"},        {"a^u", "a^u"},      {"^c ", "^u "},     {"^u^", "^u^"},   {"^", "^"},
      {"^u字", "\\u字\\m"}, {"ab", "ab"},        {"^^u2", "^\\u２\\m"},
  };
  for (const Row& row : rows) EXPECT_EQ(gtjw::CaretCodes(row.in), row.out) << row.in;
}

TEST(JwTextCodes, TrailingCaretDigit) {
  // A final 0 is no code, so "AB^0" stays whole, while "^9" leaves an empty text.
  const Row rows[] = {{"AB^2", "AB"}, {"AB^0", "AB^0"}, {"^9", ""}, {"2", "2"}, {"AB^", "AB^"}};
  for (const Row& row : rows) EXPECT_EQ(gtjw::TrailingCaretDigit(row.in), row.out) << row.in;
}

TEST(JwTextCodes, DateCodes) {
  std::tm morning{};
  morning.tm_year = 2002 - 1900;
  morning.tm_mon = 2;
  morning.tm_mday = 5;
  morning.tm_hour = 9;
  morning.tm_min = 7;
  morning.tm_sec = 30;
  std::tm evening = morning;
  evening.tm_hour = 0 + 12;
  // The year is that of the Japanese era: 2002 is Heisei 14, and 1980 below is Showa 55. Order
  // counts in mixed texts: "%m$m" keeps its %m, while "$m%m" converts both.
  const struct {
    const std::tm* when;
    const char* in;
    const char* out;
  } rows[] = {
      {&morning, "$Y", "14"},       {&morning, "%m", "03"},    {&morning, "&m", " 3"},   {&morning, "$m", "3 "},
      {&morning, "%y/%m/%d", "02/03/05"}, {&morning, "%H:%M:%S", "09:07:30"}, {&morning, "$N", "前"},
      {&evening, "&N", "後"},      {&evening, "%n", "PM"},    {&morning, "%n", "AM"},   {&evening, "%h", "12"},
      {&morning, "$F", "$F"},       {&morning, "100%", "100%"}, {&morning, "%m$m", "%m3 "}, {&morning, "$m%m", "3 03"},
  };
  for (const auto& row : rows) EXPECT_EQ(gtjw::DateCodes(row.in, *row.when), row.out) << row.in;
  std::tm old = morning;
  old.tm_year = 1980 - 1900;
  EXPECT_EQ(gtjw::DateCodes("%Y", old), "55");
}

TEST(JwTextCodes, FileNameCodes) {
  EXPECT_EQ(gtjw::FileNameCodes("$F|$f|$x|$", "/w/plan.jwc", "plan"), "/w/plan.jwc|plan|$x|$");
}

TEST(JwTextCodes, FileTextOfShiftJisBytes) {
  // The text ends at the zero byte, before the size given. The next row has no zero within its 8
  // bytes, and the last ends in half a character.
  EXPECT_EQ(gtjw::FileText("\x95\xc7\0junk", 8), "壁");
  EXPECT_EQ(gtjw::FileText("ABCDEFGH", 8), "ABCDEFGH");
  EXPECT_EQ(gtjw::FileText("A\x81", 2), "A?");
}

}  // namespace
