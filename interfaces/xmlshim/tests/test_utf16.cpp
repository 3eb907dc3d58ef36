#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"

using xmlshim::detail::fromXml;
using xmlshim::detail::sameAsXml;
using xmlshim::detail::toXml;
using xmlshim::detail::XmlName;

TEST(XmlUtf16, convertsBothWays)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"REPORT0001.PDF", u"REPORT0001.PDF"},
        {"\x7f", u"\x7f"},
        {"\xc2\x80", u"\x80"},
        {"é", u"é"},
        {"\xdf\xbf", u"\x7ff"},
        {"\xe0\xa0\x80", u"\x800"},
        {"報告書ファイル名", u"報告書ファイル名"},
        {"a報b", u"a報b"},
        {"\xef\xbf\xbf", u"\xffff"},
        {"\xf0\x90\x80\x80", u"\xd800\xdc00"},
        {"x\xf0\x9f\x98\x80y", u"x\xd83d\xde00y"},
        {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toXml(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(fromXml(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(XmlUtf16, refusesWhatIsNotUtf8)
{
    const std::string_view bad[] = {
        "\x80",             // a continuation without its lead
        "a\xe3\x81",        // cut short at the end
        "\xc3",
        "\xf0\x90\x80",
        "\xc3\x28",
        "\xf0\x90\x41\x80",
        "\xf0\x8f\xbf\xbf", // overlong
        "\xe3\x41\x81",     // a lead followed by no continuation
        "\xc0\xaf",         // overlong
        "\xe0\x80\xaf",     // overlong
        "\xed\xa0\x80",     // a surrogate
        "\xf4\x90\x80\x80", // beyond U+10FFFF
        "\xf8\x88\x80\x80\x80",
        "\xff",
        std::string_view("a\0b", 3),
        "\xc0\x80", // an overlong NUL
    };
    for (std::string_view text : bad)
        EXPECT_THROW(toXml(text), XcsXmlException) << testing::PrintToString(std::string(text));
}

TEST(XmlUtf16, aTextIsTheSameAsUtf8ExactlyWhenItsConversionIs)
{
    const std::u16string longName(200, u'報');
    std::string longUtf8;
    for (int i = 0; i < 200; ++i)
        longUtf8 += "報";
    struct Case {
        std::u16string text;
        std::string utf8;
        bool caseBlind;
        bool same;
    } cases[] = {
        {u"報告書ファイル情報", "報告書ファイル情報", true, true},
        {u"報告書ファイル情報", "報告書ファイル情", true, false},
        {u"報告書ファイル情", "報告書ファイル情報", true, false},
        {u"報告書ファイル情報", "報告書オリジナルファイル情報", true, false},
        {u"", "", false, true},
        {u"", "a", true, false},
        {u"a", "", true, false},
        {u"Report", "Report", false, true},
        {u"Report", "REPORT", false, false},
        {u"Report", "REPORT", true, true},
        {u"report_1", "REPORT_1", true, true},
        // Only a-z and A-Z fold: '@' and '`' lie beside them.
        {u"@", "`", true, false},
        {u"[", "{", true, false},
        {u"é", "É", true, false},
        {u"ｒ", "Ｒ", true, false},
        {u"x\xd83d\xde00y", "x\xf0\x9f\x98\x80y", false, true},
        {u"a\xd800", "a\xef\xbf\xbd", false, true},
        {u"a\xd800", "a", false, false},
        // Each character is compared whole, at every length of its form.
        {u"\xdc00" u"a", "\xef\xbf\xbd" "a", false, true},
        {u"\xd800\xd800", "\xef\xbf\xbd\xef\xbf\xbd", false, true},
        {u"\xde00\xd83d", "\xef\xbf\xbd\xef\xbf\xbd", false, true},
        {u"\xd83d\xde00", "\xf0\x9f\x98", false, false},
        {u"\xd83d\xde00", "\xf0\x9f\x98\x81", false, false},
        {u"é", "é", true, true},
        {u"\x7ff", "\xdf\xbf", false, true},
        {u"報", "\xe5\xa0", false, false},
        {u"報告", "\xe5\xa0\xb1\xe5\x91", false, false},
        {u"報a", "報A", true, true},
        {u"報a", "報A", false, false},
        {u"ab", "a\xc3\xa9", true, false},
        {longName, longUtf8, true, true},
        {longName, longUtf8.substr(3) + "x", true, false},
        {longName, longUtf8.substr(0, 597) + "あ", true, false},
        {longName + u"A", longUtf8 + "a", true, true},
        {longName + u"A", longUtf8 + "a", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameAsXml(c.text, c.utf8, c.caseBlind), c.same) << c.utf8 << " " << c.caseBlind;
        // What it answers is what comparing the converted text answers.
        const std::string converted = fromXml(c.text);
        bool folded = converted.size() == c.utf8.size();
        for (std::size_t i = 0; folded && i < converted.size(); ++i) {
            const auto up = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; };
            folded = up(converted[i]) == up(c.utf8[i]);
        }
        EXPECT_EQ(c.same, c.caseBlind ? folded : converted == c.utf8) << c.utf8;
    }
}

TEST(XmlUtf16, aLoneSurrogateBecomesTheReplacementCharacter)
{
    EXPECT_EQ(fromXml(std::u16string_view(u"a\xd800" u"b")), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(fromXml(std::u16string_view(u"\xdc00")), "\xef\xbf\xbd");
    EXPECT_EQ(fromXml(std::u16string_view(u"\xd800")), "\xef\xbf\xbd");
    EXPECT_EQ(fromXml(static_cast<const XMLCh*>(nullptr)), "");
}

// Texts short enough to be converted on the stack and longer ones, around the
// limit, in both directions; a name held for a look-up is what toXml gives.
TEST(XmlUtf16, shortAndLongTextsConvertAlike)
{
    for (const std::string& unit : {std::string("a"), std::string("報"), std::string("\xf0\x9f\x98\x80")}) {
        for (size_t count : {0u, 1u, 42u, 43u, 64u, 127u, 128u, 129u, 300u}) {
            std::string utf8;
            for (size_t i = 0; i < count; ++i)
                utf8 += unit;
            const std::u16string utf16 = toXml(utf8);
            const std::u16string one = toXml(unit);
            ASSERT_EQ(utf16.size(), count * one.size()) << unit << " " << count;
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(utf16.substr(i * one.size(), one.size()), one) << unit << " " << count;
            EXPECT_EQ(fromXml(utf16), utf8) << unit << " " << count;
            const XmlName name(utf8);
            EXPECT_EQ(name.view(), utf16) << unit << " " << count;
            EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(name.chars())), utf16) << unit << " " << count;
        }
    }
    EXPECT_THROW(XmlName("a\xe3\x81"), XcsXmlException);
    EXPECT_THROW(XmlName(std::string(200, 'a') + "\xff"), XcsXmlException);
    EXPECT_THROW(XmlName(std::string_view("a\0b", 3)), XcsXmlException);
}

// ASCII goes eight bytes (four units) at a time: runs of every length before
// and after other characters convert as character by character, and a NUL or
// a stray byte anywhere in a run is still refused.
TEST(XmlUtf16, asciiRunsOfEveryLengthBesideOtherCharacters)
{
    const std::string ascii = "<REPORT0001.PDF>/abc";
    const std::u16string wide(ascii.begin(), ascii.end());
    const struct {
        std::string utf8;
        std::u16string utf16;
    } pieces[] = {{"", u""}, {"報", u"報"}, {"é", u"é"}, {"\xf0\x9f\x98\x80", u"\xd83d\xde00"}};
    for (size_t before = 0; before <= 17; ++before) {
        for (size_t after = 0; after <= 9; ++after) {
            for (const auto& piece : pieces) {
                const std::string utf8 = ascii.substr(0, before) + piece.utf8 + ascii.substr(0, after);
                const std::u16string utf16 = wide.substr(0, before) + piece.utf16 + wide.substr(0, after);
                ASSERT_EQ(toXml(utf8), utf16) << utf8;
                ASSERT_EQ(fromXml(utf16), utf8) << utf8;
            }
        }
    }
    for (size_t at = 0; at < 17; ++at) {
        for (char bad : {'\0', '\xff', '\x80'}) {
            std::string utf8 = ascii.substr(0, 17);
            utf8[at] = bad;
            EXPECT_THROW(toXml(utf8), XcsXmlException) << at << " " << int(bad);
        }
    }
}
