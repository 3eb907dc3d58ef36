/*
 * Checks that a document whose entity references expand beyond a limit is refused, and that
 * documents within it still load. Small builders make the XML text, and two tables pair such texts
 * with the expected position, content or message. The table tests first put a text to
 * entityExpansionOverrun alone, then write it to a temporary directory and load it through a
 * holder, so the early count and the full load are held to the same expectations. The last test
 * asks the count alone about input that it has to give up on.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/xmlshim/detail/entityexpansions.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xmlshim::detail::entityExpansionOverrun;

namespace {

// The tables are worked out around this number: nine references to a3 make 9 * 1111 = 9999
// expansions, one &a0; more lands exactly on the limit and a second one passes it. A change here
// means new cases and a new number in kLimitMessage.
constexpr std::size_t kLimit = 10000;
const char* const kLimitMessage = "parser has encountered more than '10000' entity expansions in the document; "
                                  "this is the limit imposed by the application";

std::string repeatedText(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// a0 is "x"; each next one refers ten times to the one before, so aN makes (10^(N+1) - 1) / 9
// expansions: a3 1111, a4 11111, a9 over a billion.
std::string tenfoldEntities(int levels, char quote = '"')
{
    // XML lets either quote delimit an entity value, and a caller can pick one so that both forms
    // get read. The values hold nothing but x and references, so neither quote can end one early.
    std::string subset = std::string("<!ENTITY a0 ") + quote + "x" + quote + ">";
    for (int i = 1; i <= levels; ++i)
        subset += "<!ENTITY a" + std::to_string(i) + " " + quote + repeatedText("&a" + std::to_string(i - 1) + ";", 10)
                  + quote + ">";
    return subset;
}

std::string withSubset(const std::string& subset, const std::string& body,
                       const std::string& declaration = "<?xml version=\"1.0\"?>", const std::string& root = "r")
{
    return declaration + "\n<!DOCTYPE " + root + " [" + subset + "]>\n" + body;
}

struct Refused
{
    // Also becomes the name of the file written for the case, and shows in the trace when a check
    // fails.
    const char* name;
    std::string text; // UTF-8; written as CP932 when shiftJis
    // Both numbers count from one, and columns count characters, not bytes: in <r>日本語&a9; the
    // reference ends at character 10, so column 11 is expected although each of the three Japanese
    // characters takes two bytes in the file.
    unsigned line;
    unsigned column;
    // Decides alone how the file is written, so a case that sets undecoded has to set this too.
    bool shiftJis = false;
    // A Shift_JIS file that the loader does not decode first: the count reads its bytes.
    bool undecoded = false;
};

struct Loaded
{
    const char* name;
    std::string text;
    // The text of r when the file loads, or the start of the parser's message when it does not.
    std::string expected;
    // When false, expected is compared with the start of the first error message only.
    bool loads = true;
};

// The cases vary where the count passes the limit: in text, in an attribute value, inside another
// entity, behind other declarations, or in Shift_JIS. In inTheMarkupOfAnEntity each &c; costs 1 +
// 2 * 1111 = 2223, so four make 8892 and the fifth reaches 11115; the position is after that fifth
// reference, 3 + 5 * 3 = 18 characters in, hence column 19.
std::vector<Refused> expansionBombs()
{
    // Worth 9999 expansions, one short of the limit.
    const std::string nine = repeatedText("&a3;", 9);
    // In madeByACharacterReference, &#38; turns into an ampersand when the value is declared, so c
    // holds a live reference to a4. In shiftJisThatIsNotDecodedFirst, the second byte of ー in
    // Shift_JIS equals the code of [, so a bytewise reader must step over whole characters or it
    // would see the internal subset begin inside the root's name. In the last case an undeclared
    // zz does not end the count, because the external subset might declare it.
    return {
        {"billionLaughs", withSubset(tenfoldEntities(9), "<r>&a9;</r>"), 3, 8},
        {"oneBeyondTheLimit", withSubset(tenfoldEntities(3), "<r>" + nine + "&a0;&a0;</r>"), 3, 48},
        {"inAnAttributeValue", withSubset(tenfoldEntities(4), "<r v=\"&a4;\"/>"), 3, 11},
        {"madeByACharacterReference", withSubset(tenfoldEntities(4) + "<!ENTITY c \"&#38;a4;\">", "<r>&c;</r>"), 3, 7},
        {"inTheMarkupOfAnEntity", withSubset(tenfoldEntities(3) + "<!ENTITY c \"<s v='&a3;'>&a3;</s>\">",
                                           "<r>" + repeatedText("&c;", 5) + "</r>"),
         3, 19},
        {"afterALineBreak", withSubset(tenfoldEntities(9), "<r>\r\n  &a9;</r>"), 4, 7},
        {"beforeAnUndeclaredEntity", withSubset(tenfoldEntities(4) + "<!ENTITY b \"&a4;&zz;\">", "<r>&b;</r>"), 3, 7},
        {"amongOtherDeclarations",
         withSubset("<!-- c --><!ENTITY % p 'x'><?pi x?><!ELEMENT r ANY><!NOTATION n SYSTEM 'n'>"
                    "<!ENTITY e SYSTEM \"e.txt\">" + tenfoldEntities(9, '\'') + "<!ATTLIST r v CDATA \"&a0;\">",
                    "<!-- &a9; --><r>&a9;</r>"),
         3, 21},
        {"shiftJisAfterJapaneseText",
         withSubset(tenfoldEntities(9), "<r>日本語&a9;</r>", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"), 3, 11, true},
        {"shiftJisJapaneseNames",
         withSubset(tenfoldEntities(9) + "<!ENTITY 笑い \"&a9;\">", "<r>日本語&笑い;</r>",
                    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"),
         3, 11, true},
        {"shiftJisThatIsNotDecodedFirst",
         withSubset(tenfoldEntities(9), "<ボーリング>データ&a9;\x7F</ボーリング>",
                    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "ボーリング"),
         3, 15, true, true},
        {"undeclaredBesideAnExternalSubset",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"R.DTD\" [" + tenfoldEntities(4)
             + "<!ENTITY b \"&zz;&a4;\"><!ENTITY e SYSTEM \"part.txt\">]>\n<r>&zz;&e;&b;</r>",
         3, 14},
    };
}

// Near misses of the bombs above. Some stay within the limit, such as
// nestedInAttributesAndElements with 5 * 1111 = 5555; some hold references that are plain text, as
// in CDATA, comments and instructions; and in some the parser reports another error first.
std::vector<Loaded> legalExpansions()
{
    const std::string nine = repeatedText("&a3;", 9);
    // The text a3 expands to: 1000 characters from 1111 expansions, since only the a0 references
    // yield an x.
    const std::string thousand(1000, 'x');
    // XML keeps the first declaration of an entity, so a later a4 does not replace "small", also
    // when a parameter entity declared it. In aCharacterReferenceThatStaysACharacter the declared
    // value becomes &#38;a9;, and the ampersand made from that on use is character data, so no
    // reference to a9 arises. Where r has markup between its texts, expected is only the text
    // before it.
    return {
        {"exactlyAtTheLimit", withSubset(tenfoldEntities(3), "<r>" + nine + "&a0;</r>"), std::string(9001, 'x')},
        {"hiddenInCdataCommentsAndInstructions",
         withSubset(tenfoldEntities(9), "<r><![CDATA[&a9;]]><!--&a9;--><?p &a9;?>&a3;</r>"), "&a9;"},
        {"nestedInAttributesAndElements", withSubset(tenfoldEntities(3), "<r v=\"&a3;&a3;\">&a3;<s w=\"&a3;\">&a3;</s></r>"),
         thousand},
        {"theFirstDeclarationHolds", withSubset("<!ENTITY a4 \"small\">" + tenfoldEntities(4), "<r>&a4;&a4;</r>"), "smallsmall"},
        {"predefinedEntitiesAreNoExpansions", withSubset(tenfoldEntities(1), "<r>" + repeatedText("&amp;", 10001) + "</r>"),
         std::string(10001, '&')},
        {"aParameterEntityDeclaresFirst",
         withSubset("<!ENTITY % p \"<!ENTITY a4 'small'>\">%p;" + tenfoldEntities(4), "<r>&a4;&a4;</r>"), "smallsmall"},
        {"aBombDeclaredButNotUsed", withSubset(tenfoldEntities(9), "<r>x</r>"), "x"},
        {"anExternalEntityIsNotCounted", withSubset("<!ENTITY e SYSTEM \"part.txt\">" + tenfoldEntities(3), "<r>&e;" + nine + "</r>"),
         "PART" + std::string(9000, 'x')},
        {"aCharacterReferenceThatStaysACharacter", withSubset(tenfoldEntities(9) + "<!ENTITY c \"&#38;#38;a9;\">", "<r>&c;</r>"),
         "&a9;"},
        {"aCycleIsLeftToTheParser", withSubset("<!ENTITY b \"&a3;&c;\"><!ENTITY c \"&b;\">" + tenfoldEntities(3), "<r>&b;</r>"),
         "recursive entity expansion 'b'", false},
        {"anUndeclaredEntityBeforeTheBomb", withSubset(tenfoldEntities(9) + "<!ENTITY b \"&zz;&a9;\">", "<r>&b;</r>"),
         "entity 'zz' not found", false},
        {"noInternalSubset", "<?xml version=\"1.0\"?><r>&amp;</r>", "&"},
    };
}

} // namespace

// A bomb is refused with the parser's own message, where the parser stops it: just after the
// reference in the file whose expansion passes the count. The count finds it before the parse
// (the same place), and quickly: the parser would have made ten thousand expansions first.
TEST(EntityExpansions, aBombIsRefusedAsTheParserRefusesIt)
{
    TempDir dir;
    writeBytes(dir.file("R.DTD"), "<!ELEMENT r ANY>");
    writeBytes(dir.file("part.txt"), "PART");
    for (const Refused& bomb : expansionBombs()) {
        SCOPED_TRACE(bomb.name);
        // Three inputs are tried: raw Shift_JIS bytes with the flag set, the result of toXml, and
        // UTF-8. All must give the same kind of position.
        const std::optional<xmlshim::detail::ExpansionOverrun> overrun =
            bomb.undecoded  ? entityExpansionOverrun(toCp932(bomb.text), kLimit, true)
            : bomb.shiftJis ? entityExpansionOverrun(xmlshim::detail::toXml(bomb.text), kLimit)
                            : entityExpansionOverrun(bomb.text, kLimit);
        // Stops here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(overrun.has_value());
        EXPECT_EQ(overrun->line, bomb.line);
        EXPECT_EQ(overrun->column, bomb.column);

        const std::string file = dir.file(std::string(bomb.name) + ".xml");
        writeBytes(file, bomb.shiftJis ? toCp932(bomb.text) : bomb.text);
        for (const bool validate : {false, true}) {
            Holder holder = newHolder();
            std::vector<XcsXmlError> errors;
            const std::clock_t start = std::clock(); // processor time: the work, not a busy machine
            for (int i = 0; i < 20; ++i) {
                // Cleared on each round so that the checks after the loop see the errors of the
                // last load alone.
                errors.clear();
                EXPECT_FALSE(holder->load(file, errors, validate));
            }
            const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            EXPECT_LT(seconds, 1.0) << "twenty refusals";
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.front().message, kLimitMessage);
            EXPECT_EQ(errors.front().line, bomb.line);
            EXPECT_EQ(errors.front().column, bomb.column);
            // Compared as paths, so a different directory separator does not fail the check.
            EXPECT_EQ(std::filesystem::path(errors.front().file), std::filesystem::path(file));
        }
    }
}

// Documents whose count stays within the limit, or cannot be known before the parse, load (or
// fail) as the parser alone makes them.
TEST(EntityExpansions, documentsWithinTheLimitLoadAsTheParserReadsThem)
{
    TempDir dir;
    writeBytes(dir.file("part.txt"), "PART");
    for (const Loaded& c : legalExpansions()) {
        SCOPED_TRACE(c.name);
        // Both forms of the text are asked, since the answer must not depend on which one the
        // loader hands over.
        EXPECT_FALSE(entityExpansionOverrun(c.text, kLimit).has_value());
        EXPECT_FALSE(entityExpansionOverrun(xmlshim::detail::toXml(c.text), kLimit).has_value());
        const std::string file = dir.file(std::string(c.name) + ".xml");
        writeBytes(file, c.text);
        Holder holder = newHolder();
        std::vector<XcsXmlError> errors;
        ASSERT_EQ(holder->load(file, errors, false), c.loads);
        if (c.loads) {
            EXPECT_EQ(holder->getXmlData("r"), c.expected);
        } else {
            ASSERT_FALSE(errors.empty());
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(errors.front().message.rfind(c.expected, 0), 0u) << errors.front().message;
        }
    }
}

// What the count reads up to the first thing it cannot follow, and no further.
TEST(EntityExpansions, theCountStopsAtWhatItCannotFollow)
{
    const std::string nine = repeatedText("&a3;", 9);
    struct Case {
        const char* name;
        std::string text;
        // False means that the count reports no overrun, not that the document is well formed;
        // several of these texts are not.
        bool refused;
    } cases[] = {
        {"unterminatedReference", withSubset(tenfoldEntities(3), "<r>&a3" + nine + nine + "</r>"), false},
        {"referenceBeforeTheRoot", withSubset(tenfoldEntities(9), "&a9;<r/>"), false},
        {"undeclaredInAStandaloneDocument",
         "<?xml version=\"1.0\" standalone='yes'?><!DOCTYPE r SYSTEM \"R.DTD\" [" + tenfoldEntities(9)
             + "]><r>&zz;&a9;</r>",
         false},
        {"undeclaredWithoutAnExternalSubset", withSubset(tenfoldEntities(9), "<r>&zz;&a9;</r>"), false},
        {"undeclaredAfterTheBomb", withSubset(tenfoldEntities(9), "<r>&a9;&zz;</r>"), true},
        {"conditionalSection", withSubset("<![INCLUDE[" + tenfoldEntities(9) + "]]>", "<r>&a9;</r>"), false},
        {"parameterEntityInAValue", withSubset("<!ENTITY % p 'x'>" + tenfoldEntities(9) + "<!ENTITY b \"%p;&a9;\">", "<r>&b;</r>"),
         false},
        {"unterminatedSubset", "<?xml version=\"1.0\"?><!DOCTYPE r [" + tenfoldEntities(9), false},
        {"doctypeWithoutSubset", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"r.dtd\"><r>&a9;</r>", false},
        {"longChainOfEntities",
         [] {
             // Each entity refers to the one before, so &e4999; opens 5000 entities inside each
             // other before a4 adds 11111 expansions. The count has to cope with that depth. In
             // chainIntoACycle, by contrast, c leads back to itself through d and b, and no
             // overrun is reported although a4 lies on the way.
             std::string subset = "<!ENTITY e0 \"&a4;\">";
             for (int i = 1; i < 5000; ++i)
                 subset += "<!ENTITY e" + std::to_string(i) + " \"&e" + std::to_string(i - 1) + ";\">";
             return withSubset(tenfoldEntities(4) + subset, "<r>&e4999;</r>");
         }(),
         true},
        {"chainIntoACycle",
         withSubset(tenfoldEntities(4) + "<!ENTITY b \"&a4;&c;\"><!ENTITY c \"&d;\"><!ENTITY d \"&b;\">", "<r>&c;</r>"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entityExpansionOverrun(c.text, kLimit).has_value(), c.refused) << c.name;
}
