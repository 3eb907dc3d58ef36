#include <gtest/gtest.h>

#include <string>

#include "framework/sxf/steptext.h"

namespace {

std::string from(const std::string& text)
{
    std::string out;
    veltro::convertStepText("FromJIS", text.c_str(), out);
    return out;
}

std::string to(const std::string& text)
{
    std::string out;
    veltro::convertStepText("ToJIS", text.c_str(), out);
    return out;
}

TEST(StepText, ourTextGoesIntoStepStringsAndBack)
{
    struct Case {
        const char* text;
        const char* step;
    };
    // Neighbouring characters share one run, and the first ASCII character closes it: in
    // "地図ｱ1.TIF" the run ends before the 1. Apostrophes and backslashes are doubled and need no
    // run.
    const Case cases[] = {
        {"abc", "abc"},
        {"あ", "\\X2\\3042\\X0\\"},
        {"aあいb", "a\\X2\\30423044\\X0\\b"},
        {"'", "''"},
        {"\\", "\\\\"},
        {"ｱ", "\\X2\\FF71\\X0\\"},
        {"ﾃﾞｰﾀ", "\\X2\\FF83FF9EFF70FF80\\X0\\"},
        {"地図ｱ1.TIF", "\\X2\\573056F3FF71\\X0\\1.TIF"},
        {"＼～", "\\X2\\FF3CFF5E\\X0\\"},
        {"纊", "\\X2\\7E8A\\X0\\"},
        {"≒①Ⅰ", "\\X2\\225224602160\\X0\\"},
        {"　", "\\X2\\3000\\X0\\"},
        {"it's a\\b", "it''s a\\\\b"},
        {"D0PL001Z.TIF", "D0PL001Z.TIF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(from(c.text), c.step) << c.text;
        EXPECT_EQ(to(c.step), c.text) << c.step;
    }
}

TEST(StepText, stepStringsReadBackAsCodePage932HoldsThem)
{
    struct Case {
        const char* step;
        const char* text;
    };
    // A value without a character in code page 932, such as 301C or E000, is dropped without an
    // error. Digits and run marks may be in small letters, and a run that breaks off or holds a
    // wrong digit gives nothing.
    const Case cases[] = {
        {"\\X2\\005C\\X0\\", "\\"},
        {"\\X2\\301C\\X0\\", ""},
        {"\\X2\\00A2\\X0\\", ""},
        {"\\X2\\2212\\X0\\", ""},
        {"\\X2\\E000\\X0\\", ""},
        {"\\X2\\0000\\X0\\", ""},
        {"\\x2\\30a2\\x0\\", "ア"},
        {"\\X2\\30A2\\x0\\", "ア"},
        {"a''b", "a'b"},
        {"a\\\\b", "a\\b"},
        {"a\\b", "a\\b"},
        // A backslash right after the end of a run is a literal: the second run is plain text.
        {"\\X2\\3042\\X0\\\\X2\\3044\\X0\\", "あ\\X2\\3044"},
        // Escapes other than \X2\ and \X0\ are plain characters.
        {"\\S\\a\\X\\E9", "\\S\\a\\X\\E9"},
        {"\\X2\\30", ""},
        {"\\X2\\30G2\\X0\\", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(to(c.step), c.text) << c.step;
}

// A character code page 932 lacks, or a UTF-8 sequence cut short, still starts a run, which then
// stays empty. Inside a run it does not close it: あ and い around the four-byte character end up
// together as 30423044.
TEST(StepText, outsideCharactersOpenTheRunAndWriteNothing)
{
    struct Case {
        std::string text;
        const char* step;
    };
    const Case cases[] = {
        {"〜", "\\X2\\\\X0\\"},
        {"a\xE3\x81", "a\\X2\\\\X0\\"},
        {"あ\xF0\x9F\x98\x80い", "\\X2\\30423044\\X0\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(from(c.text), c.step) << c.text;
}

TEST(StepText, theModeIsTheStartOfItsText)
{
    struct Case {
        const char* mode;
        const char* result;
        int answer;
    };
    // Only the start is compared, and letter case counts. "From" is too short to match.
    const Case cases[] = {
        {"FromJIS", "\\X2\\3042\\X0\\", 0},
        {"FromJISX", "\\X2\\3042\\X0\\", 0},
        {"ToJIS", "あ", 0},
        {"ToJISFrom", "あ", 0},
        {"From", "untouched", -1},
        {"fromjis", "untouched", -1},
        {"", "untouched", -1},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that an unknown mode leaves the output alone.
        std::string out = "untouched";
        const std::string source = std::string(c.mode).rfind("To", 0) == 0 ? "\\X2\\3042\\X0\\" : "あ";
        EXPECT_EQ(veltro::convertStepText(c.mode, source.c_str(), out), c.answer) << c.mode;
        EXPECT_EQ(out, c.result) << c.mode;
    }
}

TEST(StepText, everyCharacterOfTheTableComesBack)
{
    // Each value that goes into a string comes back as the same character.
    int held = 0;
    // Builds the UTF-8 form by hand: 0x3042 gives E3 81 82. Surrogates are skipped, as they have
    // no UTF-8 form of their own.
    for (char32_t value = 0x20; value < 0x10000; ++value) {
        std::string text;
        if (value < 0x80)
            text += static_cast<char>(value);
        else if (value < 0x800)
            text += {static_cast<char>(0xC0 | (value >> 6)), static_cast<char>(0x80 | (value & 0x3F))};
        else if (value < 0xD800 || value > 0xDFFF)
            text += {static_cast<char>(0xE0 | (value >> 12)), static_cast<char>(0x80 | ((value >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (value & 0x3F))};
        else
            continue;
        const std::string step = from(text);
        // An empty run means code page 932 lacks the character. One lost by mistake would be
        // skipped here too, so only the count at the end would show it.
        if (step == "\\X2\\\\X0\\")
            continue;
        ++held;
        // Stops at the first mismatch, so a broken table does not report thousands of them.
        ASSERT_EQ(to(step), text) << static_cast<unsigned>(value);
    }
    // ASCII from the space on, 63 half-width katakana and the 7,724 double-byte codes less the
    // 398 characters code page 932 holds twice.
    EXPECT_EQ(held, 96 + 63 + 7326);
}

}  // namespace
