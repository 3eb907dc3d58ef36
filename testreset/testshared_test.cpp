/*
 * Pins down the regex helpers of testshared.h with literal inputs and answers. The cases go from
 * yes-or-no matching, through the groups of one match and of all matches, to replacement.
 * Whole-text calls and part-of-text calls get similar inputs, so that the two cannot be confused
 * unnoticed.
 */
#include "testreset/testshared.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using pelnatest::Pattern;
namespace flags = std::regex_constants;

// The tests' checks stand on these answers: a whole match is not a part's, and the groups
// come in their order, one that took no part empty.
TEST(Pattern, MatchesTheWholeTextOrAPartOfIt)
{
    const Pattern line(R"(0x[0-9]{8},\d{4}/\d{2},0)");
    EXPECT_TRUE(line.matches("0x00000000,2026/12,0"));
    // One trailing space is enough to fail a whole match.
    EXPECT_FALSE(line.matches("0x00000000,2026/12,0 "));
    EXPECT_FALSE(line.matches("log 0x00000000,2026/12,0"));
    EXPECT_TRUE(line.occursIn("log 0x00000000,2026/12,0"));
    // Seven digits follow 0x where the pattern needs eight, so no part fits either.
    EXPECT_FALSE(line.occursIn("0x0000000,2026/12,0"));
}

TEST(Pattern, GivesTheGroupsOfTheMatch)
{
    const Pattern tag("DEF_([0-9]{4})_([0-9]{1,2})(x)?");
    const std::optional<Pattern::Groups> whole = tag.match("DEF_2001_8");
    // Stops the test here on an empty optional, which the next line would otherwise dereference.
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, (Pattern::Groups{"DEF_2001_8", "2001", "8", ""}));
    EXPECT_FALSE(tag.match("<DEF_2001_8>"));

    // Two tags fit; the leftmost is expected, with {1,2} taking both digits of 12 before the x.
    const std::optional<Pattern::Groups> part = tag.search("<DEF_2004_12x><DEF_2003_3>");
    ASSERT_TRUE(part);
    EXPECT_EQ(*part, (Pattern::Groups{"DEF_2004_12x", "2004", "12", "x"}));
    EXPECT_FALSE(tag.search("DEF_201_8"));
}

TEST(Pattern, GivesEveryMatchInTurn)
{
    // The re delimiter is needed because the pattern itself contains )" after \d+, which would end
    // a plain raw string.
    const Pattern master(R"re(<master id="(\d+)">([^<]+)</master>)re");
    EXPECT_EQ(master.all(R"(<master id="1">A.XML</master> <master id="22">B.XML</master>)"),
              (std::vector<Pattern::Groups>{{R"(<master id="1">A.XML</master>)", "1", "A.XML"},
                                            {R"(<master id="22">B.XML</master>)", "22", "B.XML"}}));
    // Without the id attribute nothing matches, and the result is an empty list.
    EXPECT_TRUE(master.all("<master>A.XML</master>").empty());
}

TEST(Pattern, ReplacesAsTheStandardLibraryDoes)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* with;
        flags::match_flag_type flags;
        const char* expected;
    };
    // The flags decide how many matches change: a1b22c becomes a#b#c by default, a#b22c with
    // format_first_only. Text without a match comes back unchanged, and $2$1 swaps the two groups.
    const Case cases[] = {
        {"a1b22c", "[0-9]+", "#", flags::format_default, "a#b#c"},
        {"a1b22c", "[0-9]+", "#", flags::format_first_only, "a#b22c"},
        {"abc", "z", "#", flags::format_default, "abc"},
        {"<x>1</x><y>2</y>", "(<x>[^<]*</x>)(<y>[^<]*</y>)", "$2$1", flags::format_default, "<y>2</y><x>1</x>"},
        // lazy: the first item alone, where a greedy pattern would take both
        {"<a>1</a><a>2</a>", "<a>[\\s\\S]*?</a>", "", flags::format_first_only, "<a>2</a>"},
        {"題は報告書名です", "報告書名", "旧題", flags::format_default, "題は旧題です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The member and both free functions must give the same answer for each row.
        EXPECT_EQ(Pattern(c.pattern).replace(c.text, c.with, c.flags), c.expected);
        EXPECT_EQ(pelnatest::replaced(c.text, c.pattern, c.with, c.flags), c.expected);
        EXPECT_EQ(pelnatest::replacedOnce(c.text, c.pattern, c.with, c.flags), c.expected);
    }
}

}  // namespace
