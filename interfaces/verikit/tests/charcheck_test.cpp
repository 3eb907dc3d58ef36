/*
 * Tables and single tests for the checks of character kind, byte length, prohibited characters and
 * Shift_JIS, and for cp932Chars, which splits a text into characters with their codes. The
 * parameterised tests run one body over rows of value and expected answer. Besides the answer they
 * look at the message: it must be left alone on success and filled on failure. The later tests
 * turn to the order of the quoted characters, to long texts and to the conversion that cp932Chars
 * keeps between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interfaces/verikit/cp932char.h"
#include "interfaces/verikit/verikit.h"

namespace {

struct KindCase
{
    unsigned kind;
    const char* value;
    bool passes;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase; a failing row is then shown by its kind and text.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << " \"" << c.value << "\"";
}

class CheckDataExpCharKinds : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(CheckDataExpCharKinds, acceptsOnlyTheCharactersOfItsKind)
{
    const KindCase& c = GetParam();
    // A preset text shows both errors: a message written on success, and one left unwritten on
    // failure. An empty string could not reveal a message that was cleared.
    std::string message = "untouched";
    EXPECT_EQ(CheckDataExpChar(c.value, c.kind, message), c.passes);
    if (c.passes)
        EXPECT_EQ(message, "untouched");
    else
        EXPECT_NE(message, "untouched");
}

// "😀" and "한" have no code in code page 932.
INSTANTIATE_TEST_SUITE_P(Table, CheckDataExpCharKinds, ::testing::Values(
    // 0: anything, even what code page 932 cannot hold (the prohibition check reports that)
    KindCase{0, "業務ＡＢＣabc123ｱｲｳ①", true},
    KindCase{0, "😀", true},
    KindCase{0, "", true},
    // 1: half-width digits
    KindCase{1, "0123456789", true},
    KindCase{1, "", true},
    KindCase{1, "１２３", false},
    KindCase{1, "12a", false},
    KindCase{1, "-1", false},
    KindCase{1, "1 2", false},
    KindCase{1, "1😀", false},
    // 2: half-width letters and digits, in the guidelines' sense (with the ASCII symbols)
    KindCase{2, "abcXYZ019", true},
    KindCase{2, "5.0", true},
    KindCase{2, "rep01_01.pdf", true},
    KindCase{2, "ＡＢＣ", false},
    KindCase{2, "１", false},
    KindCase{2, "ｱ", false},
    KindCase{2, "業務", false},
    KindCase{2, "a\tb", false},
    KindCase{2, "a😀", false},
    // 3: the same without lower-case letters
    KindCase{3, "PL01", true},
    KindCase{3, "REPORT01.PDF", true},
    KindCase{3, "REP01_01.DOC", true},
    KindCase{3, "Pl01", false},
    KindCase{3, "report01.pdf", false},
    KindCase{3, "ＰＬ", false},
    KindCase{3, "ｱ", false},
    // 4: full-width characters
    KindCase{4, "業務名称ＡＢＣ１２３　（株）ー", true},
    KindCase{4, "業務A", false},
    KindCase{4, "ｶﾅ", false},
    KindCase{4, "業務 名称", false},
    KindCase{4, "①", true},
    KindCase{4, "한", false},
    // 5: full-width, letters and digits half-width
    KindCase{5, "第1工区 A-2 (北側)　橋梁", true},
    KindCase{5, "第１工区", false},
    KindCase{5, "ＡＢＣ", false},
    KindCase{5, "abc", true},
    KindCase{5, "ｶﾅ", false},
    KindCase{5, "改行\nあり", false},
    KindCase{5, "😀", false},
    // 6: as 5 with upper-case letters
    KindCase{6, "第1工区 A-2", true},
    KindCase{6, "第1工区 a-2", false},
    KindCase{6, "ａ", false},
    // 7: full-width without letters and digits
    KindCase{7, "橋梁　（北側）", true},
    KindCase{7, "第１工区", false},
    KindCase{7, "第1工区", false},
    KindCase{7, "橋梁 北側", false},
    KindCase{7, "ｶﾅ", false},
    // 8: half-width digits and the hyphen-minus
    KindCase{8, "03-1234-5678", true},
    KindCase{8, "03－1234", false},
    KindCase{8, "03_1234", false},
    KindCase{8, "１", false}));

// The first two characters are valid for kind 1, so the message has to name the third, the
// full-width letter, and not merely the start of the value.
TEST(CheckDataExpCharMessage, namesTheKindAndTheRefusedCharacter)
{
    std::string message;
    ASSERT_FALSE(CheckDataExpChar("12Ａ", 1, message));
    EXPECT_NE(message.find("半角数字"), std::string::npos) << message;
    EXPECT_NE(message.find("Ａ"), std::string::npos) << message;
}

// The kanji is fine for kind 4 and the emoji has no code at all, so the expected reason is that it
// cannot be used, not that it is of the wrong kind.
TEST(CheckDataExpCharMessage, saysWhenTheCharacterCannotBeWrittenAtAll)
{
    std::string message;
    ASSERT_FALSE(CheckDataExpChar("橋😀", 4, message));
    EXPECT_NE(message.find("😀"), std::string::npos) << message;
    EXPECT_NE(message.find("使用できない文字"), std::string::npos) << message;
}

// The kinds in the table run from 0 to 8. The value "1" would pass as a digit, so the refusal can
// come from the number 9 alone.
TEST(CheckDataExpCharMessage, refusesAKindNumberThatIsNotDefined)
{
    std::string message;
    EXPECT_FALSE(CheckDataExpChar("1", 9, message));
    EXPECT_FALSE(message.empty());
}

// Callers that need no reason use this overload; its answers must agree with those of the form
// with a message.
TEST(CheckDataExpCharMessage, twoArgumentFormAnswersTheSame)
{
    EXPECT_TRUE(CheckDataExpChar("123", 1));
    EXPECT_FALSE(CheckDataExpChar("12a", 1));
    EXPECT_TRUE(CheckDataExpChar("A1", 3));
}

struct LengthCase
{
    const char* value;
    // Limit in bytes of code page 932, not in characters or UTF-8 bytes; the last row of the table
    // shows that 0 means no limit.
    unsigned length;
    bool passes;
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << "\"" << c.value << "\" within " << c.length;
}

class CheckDataLenCharBytes : public ::testing::TestWithParam<LengthCase>
{
};

// The values straddle the limit: "業務名A" is 3 * 2 + 1 = 7 bytes, so it passes at 7 and fails at 6.
// The message starts empty, so its emptiness must go along with the answer.
TEST_P(CheckDataLenCharBytes, countsCodePage932Bytes)
{
    const LengthCase& c = GetParam();
    std::string message;
    EXPECT_EQ(CheckDataLenChar(c.value, c.length, message), c.passes) << message;
    EXPECT_EQ(message.empty(), c.passes);
}

// A full-width character takes two bytes, a half-width katakana one, and a
// character without a code counts two.
INSTANTIATE_TEST_SUITE_P(Table, CheckDataLenCharBytes, ::testing::Values(
    LengthCase{"ABCDEFGH", 8, true},
    LengthCase{"ABCDEFGHI", 8, false},
    LengthCase{"業務名称", 8, true},
    LengthCase{"業務名称A", 8, false},
    LengthCase{"業務名A", 7, true},
    LengthCase{"業務名A", 6, false},
    LengthCase{"ｱｲｳｴｵｶｷｸ", 8, true},
    LengthCase{"ｱｲｳｴｵｶｷｸｹ", 8, false},
    LengthCase{"😀", 2, true},
    LengthCase{"😀a", 2, false},
    LengthCase{"", 1, true},
    LengthCase{"何でも長くてよい", 0, true}));

// Four kanji and one letter make 4 * 2 + 1 = 9 bytes against a limit of 8, and both numbers must
// be in the text.
TEST(CheckDataLenCharMessage, givesTheLimitAndTheLength)
{
    std::string message;
    ASSERT_FALSE(CheckDataLenChar("業務名称A", 8, message));
    EXPECT_NE(message.find("8"), std::string::npos) << message;
    EXPECT_NE(message.find("9"), std::string::npos) << message;
}

struct ProhibitionCase
{
    const char* value;
    // True when the check is expected to find nothing to report.
    bool clean;
};

void PrintTo(const ProhibitionCase& c, std::ostream* os)
{
    *os << "\"" << c.value << "\"";
}

class CheckProhibitionCharTable : public ::testing::TestWithParam<ProhibitionCase>
{
};

TEST_P(CheckProhibitionCharTable, findsWhatADeliveryMustNotContain)
{
    std::string message;
    EXPECT_EQ(CheckProhibitionChar(GetParam().value, message), GetParam().clean) << message;
}

// Line breaks and tabs pass while the control character 0x01 does not. Its literal is in two
// pieces because a directly following b would be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(Table, CheckProhibitionCharTable, ::testing::Values(
    ProhibitionCase{"", true},
    ProhibitionCase{"○○業務 ABC-123（第1工区）～～", true},
    ProhibitionCase{"複数行\r\nの\tテキスト", true},
    ProhibitionCase{"≒≡∫√⊥∠∵∩∪", true},  // the JIS twins of vendor-row signs
    ProhibitionCase{"ｶﾅ", false},
    ProhibitionCase{"①", false},
    ProhibitionCase{"Ⅱ期", false},
    ProhibitionCase{"㈱", false},
    ProhibitionCase{"㍉", false},
    ProhibitionCase{"髙橋", false},  // an extension kanji
    ProhibitionCase{"ⅰ", false},
    ProhibitionCase{"😀", false},
    ProhibitionCase{"한", false},
    ProhibitionCase{"a\x01" "b", false}));

// What Shift_JIS itself lacks, against what a delivery must not contain: half-width kana and
// controls are Shift_JIS's own; vendor codes and characters beyond code page 932 are not.
struct ShiftJisCase {
    const char* value;
    const char* message;  // "" when the value passes
};

// Compares the whole message, so the wording, the order of the characters and the single blank
// between the quoted ones are all fixed here.
TEST(CheckShiftJisChar, namesEveryCharacterShiftJisLacks)
{
    const ShiftJisCase cases[] = {
        {"", ""},
        {"○○建設 ｶﾅ ≒≡∫ 高橋", ""},
        {"a\x01b", ""},
        {"㈱髙橋①Ⅲ", "Shift_JISにない文字が含まれています。 \"㈱\" \"髙\" \"①\" \"Ⅲ\""},
        {"㍉ⅰ", "Shift_JISにない文字が含まれています。 \"㍉\" \"ⅰ\""},
        {"a😀b한", "Shift_JISにない文字が含まれています。 \"😀\" \"한\""},
    };
    for (const ShiftJisCase& c : cases) {
        std::string message;
        // The expected answer follows from the row itself: an empty message stands for a value
        // that passes.
        EXPECT_EQ(CheckShiftJisChar(c.value, message), std::string(c.message).empty()) << c.value;
        EXPECT_EQ(message, c.message) << c.value;
    }
}

// Each quoted run in turn, read back as the original-file check reads it.
std::vector<std::string> quotedRuns(const std::string& message)
{
    std::vector<std::string> found;
    // Starting at 1 skips a quotation mark at the very front, so a message without a leading text
    // would be read wrongly; the next test therefore demands one.
    std::size_t at = 1;
    while (true) {
        const std::size_t open = message.find('"', at);
        if (open == std::string::npos)
            break;
        // An opening mark without a partner ends the scan, and the rest of the message is dropped.
        const std::size_t close = message.find('"', open + 1);
        if (close == std::string::npos)
            break;
        found.push_back(message.substr(open + 1, close - open - 1));
        // Goes on behind the closing mark, which would otherwise be taken for the next opening
        // one.
        at = close + 1;
    }
    return found;
}

// "①" stands twice in the value and must be quoted twice: repeated characters are not merged.
TEST(CheckProhibitionCharMessage, quotesEveryOccurrenceInOrderAfterALeadingText)
{
    std::string message;
    ASSERT_FALSE(CheckProhibitionChar("①と①とｱ", message));
    ASSERT_FALSE(message.empty());
    EXPECT_NE(message[0], '"');
    EXPECT_EQ(quotedRuns(message), (std::vector<std::string>{"①", "①", "ｱ"}));
}

// Characters without a code split the text into separately converted runs in cp932Chars. The
// vendor character "①" lies inside such a run and must still be reported between its neighbours.
TEST(CheckProhibitionCharMessage, keepsTheOrderAcrossCharactersWithoutACode)
{
    std::string message;
    ASSERT_FALSE(CheckProhibitionChar("a😀b①c한d😀", message));
    EXPECT_EQ(quotedRuns(message), (std::vector<std::string>{"😀", "①", "한", "😀"}));
}

TEST(CheckProhibitionCharMessage, judgesEveryCharacterOfALongText)
{
    std::string text;
    // Puts an emoji at 999, 1999 and so on up to 19999, which is 20 of them; with the "①" added
    // behind the loop, 21 findings are expected.
    for (int i = 0; i < 20000; ++i)
        text += i % 1000 == 999 ? "😀" : "あ";
    text += "①";
    std::string message;
    ASSERT_FALSE(CheckProhibitionChar(text, message));
    const auto found = quotedRuns(message);
    ASSERT_EQ(found.size(), 21u);
    EXPECT_EQ(found.back(), "①");
}

// The checks of one value run one after the other; a text met again, in a string of its own,
// is judged from its own bytes.
TEST(CheckProhibitionCharMessage, judgesATextMetAgainFromItsOwnBytes)
{
    // Held by pointer so that the test can destroy the string while the conversion kept by
    // cp932Chars, which is per thread, lives on.
    auto first = std::make_unique<std::string>("a😀bｱ");
    std::string message;
    ASSERT_FALSE(CheckProhibitionChar(*first, message));
    const std::string expected = message;
    std::string kindMessage;
    EXPECT_FALSE(CheckDataExpChar(*first, 2, kindMessage));
    const std::string again = *first;
    // From here a view into the first string would dangle. What cp932Chars keeps is a copy of the
    // text with lengths and codes, and it cuts the views out of the string passed in.
    first.reset();
    message.clear();
    ASSERT_FALSE(CheckProhibitionChar(again, message));
    EXPECT_EQ(message, expected);
    EXPECT_EQ(quotedRuns(message), (std::vector<std::string>{"😀", "ｱ"}));
    std::string other;
    EXPECT_FALSE(CheckDataExpChar(again, 2, other));
    EXPECT_EQ(other, kindMessage);
    // An ASCII text takes the path without a conversion and must not pick up findings of the text
    // before.
    EXPECT_TRUE(CheckProhibitionChar("abc", message));
}

TEST(CheckProhibitionCharMessage, leavesTheMessageOfACleanText)
{
    std::string message = "before";
    EXPECT_TRUE(CheckProhibitionChar("清浄なテキスト", message));
    EXPECT_EQ(message, "before");
}

// A text of ASCII alone is split without the converter: each of its characters has the text and
// code that the converted path gives the same character beside a double-byte one.
TEST(Cp932Chars, givesAsciiTheCodesOfTheConvertedPath)
{
    // The "あ" in front makes the text more than ASCII and sends it through the converter, so the
    // same byte is seen at index 0 of one result and index 1 of the other.
    for (int byte = 1; byte < 0x80; ++byte) {
        const std::string ascii(1, static_cast<char>(byte));
        const std::string mixed = "あ" + ascii;
        // The results hold views into ascii and mixed, so both strings have to be named variables
        // that outlive the comparisons.
        const auto alone = verikit::cp932Chars(ascii);
        const auto converted = verikit::cp932Chars(mixed);
        ASSERT_EQ(alone.size(), 1u) << byte;
        ASSERT_EQ(converted.size(), 2u) << byte;
        EXPECT_EQ(alone[0].text, converted[1].text) << byte;
        EXPECT_EQ(alone[0].code, converted[1].code) << byte;
    }
    const auto text = verikit::cp932Chars("A1-z");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[2].code, '-');
    EXPECT_TRUE(verikit::cp932Chars("").empty());
}

}  // namespace
