/*
 * Tables for the four width and case conversions, followed by a test that joins them to the kind
 * check. Each table compares a converted text with its expected form, including characters that
 * must stay as they are. The last test chains the conversions by kind and asks CheckDataExpChar
 * whether the result is accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "interfaces/verikit/verikit.h"

namespace {

struct ConvertCase
{
    const char* in;
    const char* out;
};

void PrintTo(const ConvertCase& c, std::ostream* os)
{
    *os << "\"" << c.in << "\"";
}

class AllToHalfTable : public ::testing::TestWithParam<ConvertCase>
{
};
TEST_P(AllToHalfTable, turnsFullWidthFormsHalfWidth)
{
    EXPECT_EQ(AllToHalf(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Table, AllToHalfTable, ::testing::Values(
    ConvertCase{"ＡＢＣｘｙｚ０１２３", "ABCxyz0123"},
    ConvertCase{"（株）－＿．　！～", "(株)-_. !~"},
    ConvertCase{"カタカナ漢字ひらがな", "カタカナ漢字ひらがな"},  // katakana stays full-width
    ConvertCase{"ｶﾅ", "ｶﾅ"},
    ConvertCase{"", ""}));

class SmallToBigTable : public ::testing::TestWithParam<ConvertCase>
{
};
// Full-width "ａｂｃ" must come back unchanged, which is why a caller that wants capitals from it has
// to narrow it first.
TEST_P(SmallToBigTable, changesOnlyHalfWidthLetters)
{
    EXPECT_EQ(SmallToBig(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Table, SmallToBigTable, ::testing::Values(
    ConvertCase{"abc-xyz_09", "ABC-XYZ_09"},
    ConvertCase{"ａｂｃ", "ａｂｃ"},
    ConvertCase{"表ab示", "表AB示"}));

class HalfToAllKatakanaTable : public ::testing::TestWithParam<ConvertCase>
{
};
TEST_P(HalfToAllKatakanaTable, joinsSoundMarksWithTheirKana)
{
    EXPECT_EQ(HalfToAllKatakana(GetParam().in), GetParam().out);
}
// The kana and its mark are two characters going in and one coming out. In "ｱﾞﾟ" there is no
// voiced form of the first kana, so both marks are widened by themselves.
INSTANTIATE_TEST_SUITE_P(Table, HalfToAllKatakanaTable, ::testing::Values(
    ConvertCase{"ｱｲｳｴｵ", "アイウエオ"},
    ConvertCase{"ｶﾞｷﾞｸﾞｹﾞｺﾞ", "ガギグゲゴ"},
    ConvertCase{"ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ダヂヅデド"},
    ConvertCase{"ﾊﾞﾋﾟﾌﾞﾍﾟﾎﾞ", "バピブペボ"},
    ConvertCase{"ｳﾞｧｲｵﾘﾝ", "ヴァイオリン"},
    ConvertCase{"ﾃｽﾄｰ｡｢ｶﾅ｣､･ｦﾝ", "テストー。「カナ」、・ヲン"},
    ConvertCase{"ｱﾞﾟ", "ア゛゜"},  // marks that join nothing stand alone
    ConvertCase{"ﾞ", "゛"},
    ConvertCase{"ABCｶ1", "ABCカ1"},  // nothing else changes
    ConvertCase{"ｯｬｭｮ", "ッャュョ"}));

class HalfToAllTable : public ::testing::TestWithParam<ConvertCase>
{
};
TEST_P(HalfToAllTable, turnsHalfWidthCharactersFullWidth)
{
    EXPECT_EQ(HalfToAll(GetParam().in), GetParam().out);
}
// The tab has no full-width form and passes through between two widened letters.
INSTANTIATE_TEST_SUITE_P(Table, HalfToAllTable, ::testing::Values(
    ConvertCase{"ABC xyz 019", "ＡＢＣ　ｘｙｚ　０１９"},
    ConvertCase{"(A-1)~", "（Ａ－１）～"},
    ConvertCase{"'\"", "’”"},
    ConvertCase{"ﾊﾟｲﾌﾟ", "パイプ"},
    ConvertCase{"漢字", "漢字"},
    ConvertCase{"a\tb", "ａ\tｂ"}));

// What the core's conversion for each character kind makes must pass the
// check of that kind.
struct KindConversion
{
    unsigned kind;
    const char* typed;
};

void PrintTo(const KindConversion& c, std::ostream* os)
{
    *os << "kind " << c.kind << " \"" << c.typed << "\"";
}

class CheckDataExpCharAfterConversion : public ::testing::TestWithParam<KindConversion>
{
};

// Order matters for kinds 3 and 6: "ａ" becomes "a" and then "A", while SmallToBig run first would
// skip it and leave a lower-case letter. Widening katakana before AllToHalf is sound because that
// function leaves full-width katakana alone.
std::string convertForKind(const std::string& text, unsigned kind)
{
    switch (kind) {
    case 1:
    case 2: return AllToHalf(text);
    case 3: return SmallToBig(AllToHalf(text));
    case 4: return HalfToAll(HalfToAllKatakana(text));
    case 5: return AllToHalf(HalfToAllKatakana(text));
    case 6: return SmallToBig(AllToHalf(HalfToAllKatakana(text)));
    case 7: return HalfToAllKatakana(text);
    // Kinds without a conversion, such as 0 and 8, keep the text as typed.
    default: return text;
    }
}

TEST_P(CheckDataExpCharAfterConversion, theConvertedTextIsOfTheKind)
{
    const auto converted = convertForKind(GetParam().typed, GetParam().kind);
    std::string message;
    EXPECT_TRUE(CheckDataExpChar(converted, GetParam().kind, message)) << converted << ": " << message;
}

INSTANTIATE_TEST_SUITE_P(Table, CheckDataExpCharAfterConversion, ::testing::Values(
    KindConversion{1, "１２３"},
    KindConversion{2, "ａｂＣ１２"},
    KindConversion{3, "ａｂＣ１２"},
    KindConversion{4, "ｶﾞｲﾄﾞ A-1 (北)"},
    KindConversion{5, "ｶﾞｲﾄﾞ　第１工区（北）"},
    KindConversion{6, "ｶﾞｲﾄﾞ　第ａ工区（北）"},
    KindConversion{7, "ｶﾞｲﾄﾞ橋梁"}));

}  // namespace
