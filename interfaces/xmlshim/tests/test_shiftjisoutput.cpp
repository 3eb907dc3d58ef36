// The table conversion to Shift_JIS against the converter's own, character by character and whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/xmlshim/detail/shiftjisoutput.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"

using xmlshim::detail::convertedByConverter;
using xmlshim::detail::convertedShiftJis;

namespace {

class ShiftJisOutput : public ::testing::TestWithParam<const char*>
{
protected:
    std::shared_ptr<xmlshim::detail::XercesRuntime> runtime = xmlshim::detail::XercesRuntime::acquire();
};

// Every character is asked under a few of the names: each name has a table of its own.
class ShiftJisOutputSweep : public ShiftJisOutput
{
};

bool isSurrogateUnit(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Every character of the basic plane but the surrogates, in an order that mixes the blocks, so
// that characters the table has not met follow refused ones.
std::vector<char16_t> mixedCharacters()
{
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < 0x10000; ++i) {
        const auto unit = static_cast<char16_t>((i * 40503u + 17u) & 0xFFFFu);
        if (unit != 0 && !isSurrogateUnit(unit))
            units.push_back(unit);
    }
    return units;
}

std::string shown(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return "refused";
    std::string hex;
    for (unsigned char c : *bytes) {
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
        hex += ' ';
    }
    return hex;
}

TEST_P(ShiftJisOutputSweep, everyCharacterIsWrittenOrRefusedAsByTheConverter)
{
    const std::string encoding = GetParam();
    std::u16string kept;
    std::vector<char16_t> refused;
    for (char16_t unit : mixedCharacters()) {
        const std::u16string text = {u'<', unit, u'>'};
        const std::optional<std::string> expected = convertedByConverter(text, encoding);
        const std::optional<std::string> written = convertedShiftJis(text, encoding);
        ASSERT_EQ(shown(written), shown(expected)) << "U+" << std::hex << static_cast<unsigned>(unit);
        if (expected)
            kept.push_back(unit);
        else
            refused.push_back(unit);
    }
    if (kept.empty()) {
        // A name the converters do not know refuses everything, empty text included.
        EXPECT_EQ(convertedShiftJis(u"", encoding), std::nullopt);
        EXPECT_EQ(convertedByConverter(u"", encoding), std::nullopt);
        return;
    }
    // Shift_JIS holds ASCII, the half-width kana and about 7,000 double-byte characters.
    EXPECT_GT(kept.size(), 7000u);
    ASSERT_FALSE(refused.empty());
    // Whole texts: every character the encoding has at once, and with one it lacks in the middle.
    const std::optional<std::string> whole = convertedByConverter(kept, encoding);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(convertedShiftJis(kept, encoding), whole);
    std::u16string broken = kept;
    broken.insert(broken.size() / 2, 1, refused[refused.size() / 2]);
    EXPECT_EQ(convertedShiftJis(broken, encoding), std::nullopt);
    EXPECT_EQ(convertedShiftJis(u"", encoding), std::optional<std::string>(""));
}

TEST_P(ShiftJisOutput, textWithSurrogatesIsTheConvertersWhole)
{
    const std::string encoding = GetParam();
    const std::u16string texts[] = {
        u"a\U0001F600b",                            // a pair
        u"\U00020BB7",                              // a pair alone
        std::u16string(u"a") + char16_t(0xD800) + u"b", // a lone high half
        std::u16string(u"a") + char16_t(0xDC00),        // a lone low half at the end
        std::u16string(u"漢字") + char16_t(0xD83D),     // a high half at the end
    };
    for (const std::u16string& text : texts)
        EXPECT_EQ(shown(convertedShiftJis(text, encoding)), shown(convertedByConverter(text, encoding)));
}

INSTANTIATE_TEST_SUITE_P(Names, ShiftJisOutputSweep, ::testing::Values("Shift_JIS", "Windows-31J", "x-sjis"));
INSTANTIATE_TEST_SUITE_P(Names, ShiftJisOutput,
                         ::testing::Values("Shift_JIS", "SHIFT-JIS", "sjis", "Windows-31J", "cp932", "MS_Kanji",
                                           "x-sjis"));

} // namespace
