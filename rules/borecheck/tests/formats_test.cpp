// The schema-driven format of an item: placeholder runs, literals and alternatives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/borecheck/checkhelpers.h"

namespace {

// One value set against one pattern, with the answer expected for the whole value, not for a
// leading part of it.
struct PatternCase {
    const char* value;
    const char* pattern;
    bool matches;
};

TEST(DigitPattern, placeholdersTakeDigitsAndLiteralsStandAsTheyAre)
{
    // A 0 needs a digit and a # may stay empty: under "00.0#" both "12.3" and "12.34" match, while
    // "1.3" lacks a leading digit and "12.345" has one too many. A comma in the pattern has to
    // stand in the value too, so "1234" fails "#,###".
    const std::vector<PatternCase> cases = {
        {"12", "00", true},        {"123", "00", false},     {"1", "00", false},      {"12.3", "00.0#", true},
        {"12.34", "00.0#", true},  {"12.345", "00.0#", false}, {"1.3", "00.0#", false}, {"12.", "00.0#", false},
        {"1234", "#,###", false},  {"1,234", "#,###", true},  {"ab", "AB", true},      {"a0", "A0", false},
        {"", "0", false},          {"", "#", true},           {"", "", true},          {"2004-05-01", "0000-00-00", true},
        {"2004/05/01", "0000-00-00", false}, {"12a", "00", false}, {"5.00", "##0.00", true}, {"120.00", "##0.00", true},
        {"1200.00", "##0.00", false},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(borecheck::matchDigitPattern(c.value, c.pattern), c.matches) << c.value << " / " << c.pattern;
}

TEST(FillIn, placesTheTextsInOrder)
{
    EXPECT_EQ(borecheck::fillIn("【%s】「%s」は【%s】に使用されていません。", {"使用するX軸番号", "3", "軸番号"}),
              "【使用するX軸番号】「3」は【軸番号】に使用されていません。");
    // An inserted text may hold %s itself: it comes out as it stands and is not taken for a
    // further mark.
    EXPECT_EQ(borecheck::fillIn("STLIST.XMLの %sフォルダが存在しません。", {"%s%s"}), "STLIST.XMLの %s%sフォルダが存在しません。");
    // A text left over without a mark is dropped, not appended.
    EXPECT_EQ(borecheck::fillIn("no mark", {"x"}), "no mark");
}

}  // namespace
