// The table conversion to Shift_JIS against the converter's own, character by character and whole.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/xmlshim/detail/shiftjisoutput.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"
#include "platform/text/cp932.h"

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

// The two bytes plain Shift_JIS has for a character, as iconv's tables give them: its CP932 code
// of two bytes where the strict Shift_JIS table reads that code.
std::optional<std::string> plainDoubleByte(char16_t unit)
{
    const auto convert = [](const char* to, const char* from, std::string input) -> std::optional<std::string> {
        iconv_t descriptor = ::iconv_open(to, from);
        if (descriptor == reinterpret_cast<iconv_t>(-1))
            return std::nullopt;
        char out[16];
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* put = out;
        std::size_t outLeft = sizeof out;
        const bool done = ::iconv(descriptor, &in, &inLeft, &put, &outLeft) != static_cast<std::size_t>(-1);
        ::iconv_close(descriptor);
        if (!done || inLeft != 0)
            return std::nullopt;
        return std::string(out, sizeof out - outLeft);
    };
    const std::string utf16 = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    const std::optional<std::string> code = convert("CP932", "UTF-16LE", utf16);
    if (!code || code->size() != 2 || !convert("UTF-16LE", "SHIFT_JIS", *code))
        return std::nullopt;
    return code;
}

// A character is written as the converter writes it where that is one or two bytes; a JIS X 0208
// character in a form the converter lacks, or a character it would drop, as plain Shift_JIS has
// it; anything else, and a control code other than tab and the line ends, is refused.
TEST_P(ShiftJisOutputSweep, everyCharacterIsWrittenAsTheConverterOrPlainShiftJisWritesIt)
{
    const std::string encoding = GetParam();
    std::u16string kept;
    std::string keptBytes;
    std::vector<char16_t> refused;
    std::size_t byPlainShiftJis = 0;
    for (char16_t unit : mixedCharacters()) {
        const std::u16string text = {u'<', unit, u'>'};
        std::optional<std::string> expected = convertedByConverter(text, encoding);
        if (!expected || expected->size() == 2) {
            // The converter refuses the character, or writes nothing for it.
            const std::optional<std::string> plain = plainDoubleByte(unit);
            expected = plain ? std::optional<std::string>("<" + *plain + ">") : std::nullopt;
            byPlainShiftJis += plain ? 1 : 0;
        }
        // A control code no written text holds is refused: the converter would write DEL, SUB
        // and FS as one another's bytes.
        if (cp932::isControlOutsideText(unit))
            expected = std::nullopt;
        const std::optional<std::string> written = convertedShiftJis(text, encoding);
        ASSERT_EQ(shown(written), shown(expected)) << "U+" << std::hex << static_cast<unsigned>(unit);
        if (expected) {
            kept.push_back(unit);
            keptBytes += expected->substr(1, expected->size() - 2);
        } else {
            refused.push_back(unit);
        }
    }
    if (kept.empty()) {
        // A name the converters do not know refuses everything, empty text included.
        EXPECT_EQ(convertedShiftJis(u"", encoding), std::nullopt);
        EXPECT_EQ(convertedByConverter(u"", encoding), std::nullopt);
        return;
    }
    // Shift_JIS holds ASCII, the half-width kana and about 7,000 double-byte characters; the
    // converter lacks the JIS forms of 〜, −, ‖, ¬, ¢, £ and —.
    EXPECT_GT(kept.size(), 7000u);
    EXPECT_EQ(byPlainShiftJis, 7u);
    ASSERT_FALSE(refused.empty());
    // Whole texts: every character the encoding has at once, and with one it lacks in the middle.
    EXPECT_EQ(convertedShiftJis(kept, encoding), std::optional<std::string>(keptBytes));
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
