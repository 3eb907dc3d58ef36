#include "platform/text/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct LengthCase {
  const char* text;
  std::size_t bytes;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.text; }

class Cp932Length : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Cp932Length, CountsBytesAsCp932Does) {
  EXPECT_EQ(cp932::byteLength(GetParam().text), GetParam().bytes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932Length,
                         ::testing::Values(LengthCase{"報告書", 6}, LengthCase{"ｱｲｳ", 3}, LengthCase{"A", 1},
                                           LengthCase{"", 0}, LengthCase{"ABC報告ｱ1", 9}, LengthCase{"～", 2},
                                           LengthCase{"①", 2}, LengthCase{"\\~", 2}));

struct KindCase {
  const char* character;
  cp932::CharKind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.character; }

class Cp932Kind : public ::testing::TestWithParam<KindCase> {};

TEST_P(Cp932Kind, ClassifiesEachCharacter) { EXPECT_EQ(cp932::kindOf(GetParam().character), GetParam().kind); }

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932Kind,
    ::testing::Values(KindCase{"A", cp932::CharKind::SingleByte}, KindCase{"ｱ", cp932::CharKind::SingleByte},
                      KindCase{"ﾟ", cp932::CharKind::SingleByte}, KindCase{"あ", cp932::CharKind::DoubleByte},
                      KindCase{"Ａ", cp932::CharKind::DoubleByte}, KindCase{"髙", cp932::CharKind::DoubleByte},
                      KindCase{"😀", cp932::CharKind::NotEncodable}, KindCase{"한", cp932::CharKind::NotEncodable},
                      KindCase{"\xff", cp932::CharKind::NotEncodable}, KindCase{"\xe3\x81", cp932::CharKind::NotEncodable}));

TEST(Cp932, ReportsTheFirstCharacterItCannotEncode) {
  const std::string text = "報告😀書";
  EXPECT_FALSE(cp932::isEncodable(text));
  EXPECT_EQ(cp932::firstNotEncodable(text), std::string("報告").size());
  EXPECT_TRUE(cp932::isEncodable("報告書ｱA"));
  EXPECT_FALSE(cp932::fromUtf8(text).has_value());
}

TEST(Cp932, ConvertsBothWaysAndKeepsTheWaveDash) {
  const auto bytes = cp932::fromUtf8("報告書ｱA～");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, std::string("\x95\xf1\x8d\x90\x8f\x91\xb1" "A\x81\x60"));
  const auto back = cp932::toUtf8(*bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, "報告書ｱA～");
  EXPECT_FALSE(cp932::toUtf8("\x81").has_value());
}

// Plain Shift_JIS as the owners' checkers read it: a JIS X 0208 character in any Unicode form a
// Linux input method or a Windows one gives it, the CP932 code beside; the vendor rows, what CP932
// lacks and what reads back as another character have none.
TEST(Cp932, GivesThePlainShiftJisCodeOfEachFormOfAJisCharacter) {
  struct Case {
    const char* character;
    std::uint16_t plain;
  };
  const Case cases[] = {
      {"A", 0x41},     {"\\", 0x5C},   {"~", 0x7E},      {"ｱ", 0xB1},      {"あ", 0x82A0},   {"報", 0x95F1},
      {"〜", 0x8160},  {"～", 0x8160},  {"−", 0x817C},   {"－", 0x817C},   {"‖", 0x8161},   {"∥", 0x8161},
      {"¬", 0x81CA},   {"￢", 0x81CA},  {"¢", 0x8191},   {"￠", 0x8191},   {"£", 0x8192},   {"￡", 0x8192},
      {"—", 0x815C},   {"―", 0x815C},  {"＼", 0x815F},  {"∵", 0x81E6},   {"①", 0},         {"㈱", 0},
      {"Ⅲ", 0},        {"髙", 0},        {"ⅰ", 0},         {"∑", 0},         {"☃", 0},         {"€", 0},
      {"¥", 0},         {"‾", 0},         {"\u200B", 0},    {"\u0080", 0},    {"😀", 0},
  };
  for (const Case& c : cases) {
    const std::u16string units = cp932::utf16Of(c.character);
    const char32_t code = units.size() == 1 ? units[0] : 0x10000 + ((units[0] - 0xD800) << 10) + (units[1] - 0xDC00);
    EXPECT_EQ(cp932::plainShiftJisCode(code), c.plain) << c.character;
    // A plain character is one the checks count as its bytes.
    if (c.plain != 0) {
      EXPECT_EQ(cp932::byteLength(c.character), c.plain > 0xFF ? 2u : 1u) << c.character;
    }
  }
  EXPECT_EQ(cp932::plainShiftJisCode(0), 0u);
}

// Conversions follow one another on the same thread: one that failed half-way, on a character
// without a code or a cut sequence, leaves nothing behind for the next.
TEST(Cp932, EachConversionStartsAfresh) {
  struct Case {
    std::string text;
    std::optional<std::string> bytes;
  };
  const std::vector<Case> cases = {
      {"報告", std::string("\x95\xf1\x8d\x90")},
      {"報\xe3\x81", std::nullopt},
      {"ｱA", std::string("\xb1" "A")},
      {"報告😀書", std::nullopt},
      {"～", std::string("\x81\x60")},
      {"", std::string()},
      {"\xe3", std::nullopt},
      {"書", std::string("\x8f\x91")},
  };
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) EXPECT_EQ(cp932::fromUtf8(c.text), c.bytes) << c.text;
  }
  std::optional<std::string> onOtherThread;
  std::thread([&onOtherThread] { onOtherThread = cp932::fromUtf8("報告書"); }).join();
  EXPECT_EQ(onOtherThread, std::string("\x95\xf1\x8d\x90\x8f\x91"));
}

// What iconv itself makes of the bytes, converted in one go: the answer decoding must give.
std::optional<std::string> iconvToUtf8(const std::string& bytes) {
  iconv_t descriptor = iconv_open("UTF-8", "CP932");
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* put = out.data();
  std::size_t outLeft = out.size();
  const bool ok = iconv(descriptor, &in, &inLeft, &put, &outLeft) != static_cast<std::size_t>(-1) &&
                  iconv(descriptor, nullptr, nullptr, &put, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(descriptor);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

TEST(Cp932, DecodesEveryCharacterAsIconvDoes) {
  int differences = 0;
  for (unsigned lead = 0; lead < 0x100; ++lead) {
    const std::string one(1, static_cast<char>(lead));
    differences += cp932::toUtf8(one) != iconvToUtf8(one);
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const std::string two = one + static_cast<char>(trail);
      if (cp932::toUtf8(two) != iconvToUtf8(two)) {
        ++differences;
        ADD_FAILURE() << std::hex << lead << " " << trail;
      }
      if (differences > 10) return;
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(Cp932, DecodesTextsAsIconvDoes) {
  const std::string texts[] = {
      "",
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<\x95\xf1\x8d\x90>\x81\x60</\x95\xf1\x8d\x90>",
      "\xb1\xb2\xb3" "ABC\x5c\x7e",        // half-width kana, the yen and overline bytes
      "\x95\xf1\x8d",                        // a lead byte at the end
      "A\x80" "B",                              // a byte that is no character
      "\x81\x7f",                             // a lead byte before a byte that cannot follow it
      std::string("\x00\x82\xa0", 3),        // a zero byte before a character
      "\x87\x40\xed\x40\xfa\x40",         // the vendor's additions
  };
  for (const std::string& text : texts) EXPECT_EQ(cp932::toUtf8(text), iconvToUtf8(text)) << text;
}

// Whether bytes convert is answered as the conversion answers it, also where
// a run of single bytes meets a character of two.
TEST(Cp932, TellsWhetherBytesConvertAsTheConversionDoes) {
  for (unsigned lead = 0; lead < 0x100; ++lead) {
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const std::string two{static_cast<char>(lead), static_cast<char>(trail)};
      ASSERT_EQ(cp932::isDecodable(two), cp932::toUtf8(two).has_value()) << std::hex << lead << " " << trail;
    }
  }
  const std::string run = "<abcdef>";
  for (std::size_t before = 0; before <= 17; ++before) {
    const std::string ascii = (run + run + run).substr(0, before);
    for (const std::string tail : {"", "\x95\xf1", "\x95", "\x80", "\x95\xf1" "ABCDEFGHIJ", "\x81\x7f", "\xb1" "abcdefgh\x95"}) {
      const std::string bytes = ascii + tail + ascii;
      EXPECT_EQ(cp932::isDecodable(bytes), cp932::toUtf8(bytes).has_value()) << before << " " << tail;
    }
  }
}

// The UTF-16 units of UTF-8 text: pairs beyond the BMP, U+FFFD for a byte that starts nothing.
TEST(Cp932, GivesTheUtf16UnitsOfUtf8) {
  EXPECT_EQ(cp932::utf16Of("a\xC2\xA5\xE3\x81\x82\xF0\x9F\x98\x80"), std::u16string(u"a\u00A5\u3042\U0001F600"));
  EXPECT_EQ(cp932::utf16Of("\x80z\xE3\x81"), std::u16string(u"\uFFFDz\uFFFD\uFFFD"));
  EXPECT_EQ(cp932::utf16Of(""), std::u16string());
}

// The UTF-16 conversion gives the UTF-8 conversion's characters, and refuses what it refuses.
TEST(Cp932, GivesTheUtf8OfACharacter) {
  EXPECT_EQ(cp932::utf8Of(U'A'), "A");
  EXPECT_EQ(cp932::utf8Of(U'©'), "©");
  EXPECT_EQ(cp932::utf8Of(U'☃'), "☃");
  EXPECT_EQ(cp932::utf8Of(U'😀'), "😀");
  EXPECT_EQ(cp932::utf8Of(0xD800), "\uFFFD");
  EXPECT_EQ(cp932::utf8Of(0x110000), "\uFFFD");
}

TEST(Cp932, ConvertsToUtf16AsToUtf8) {
  for (unsigned lead = 0; lead < 0x100; ++lead) {
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const std::string two{static_cast<char>(lead), static_cast<char>(trail)};
      const std::optional<std::string> utf8 = cp932::toUtf8(two);
      const std::optional<std::u16string> utf16 = cp932::toUtf16(two);
      ASSERT_EQ(utf16.has_value(), utf8.has_value()) << std::hex << lead << " " << trail;
      if (utf8) {
        ASSERT_EQ(*utf16, cp932::utf16Of(*utf8)) << std::hex << lead << " " << trail;
      }
    }
  }
  EXPECT_EQ(cp932::toUtf16(std::string("a\0\x82\xa0\xb1", 5)), std::u16string(u"a\0あｱ", 4));
  EXPECT_EQ(cp932::toUtf16(""), std::u16string());
  EXPECT_FALSE(cp932::toUtf16("abc\x82").has_value());
}

// ASCII is taken up to eight bytes at a time: runs of every length, before and after other
// characters, a lead byte whose second byte is ASCII, zero bytes and a stray lead byte at the end
// all read as the UTF-8 conversion reads them, character by character.
TEST(Cp932, ReadsAsciiRunsBesideOtherCharactersAsCharacterByCharacter) {
  const std::string ascii = std::string("<\t\r\n/>~\\\x7f abcdefghijklmnopqrstuvwxyz", 32);
  const std::string pieces[] = {
      "",
      "\x95\xf1",               // 報
      "\x95\xf1\x8d\x90",       // 報告
      "\x95",                   // a lead byte: before ASCII it makes a character with it
      "\x95" "a",
      "\xb1\xb2",               // half-width kana
      "\x80",                   // a byte that is no character
      "\x81\x7f",               // a lead byte before a byte that cannot follow it
      std::string("\0", 1),
      std::string("a\0b", 3),
      "\x87\x40\xfa\x40",       // the vendor's additions
  };
  for (std::size_t before = 0; before <= 17; ++before) {
    for (std::size_t after : {0u, 1u, 7u, 8u, 9u, 16u}) {
      for (const std::string& piece : pieces) {
        const std::string bytes = ascii.substr(32 - before) + piece + ascii.substr(0, after) + piece;
        const std::optional<std::string> utf8 = cp932::toUtf8(bytes);
        const std::optional<std::u16string> utf16 = cp932::toUtf16(bytes);
        ASSERT_EQ(cp932::isDecodable(bytes), utf8.has_value()) << before << " " << after << " " << piece;
        ASSERT_EQ(utf16.has_value(), utf8.has_value()) << before << " " << after << " " << piece;
        if (utf8) {
          ASSERT_EQ(*utf16, cp932::utf16Of(*utf8)) << before << " " << after << " " << piece;
        }
      }
    }
  }
  // A text of ASCII alone, of each length up to past two runs.
  for (std::size_t length = 0; length <= 32; ++length) {
    const std::string bytes = ascii.substr(0, length);
    EXPECT_EQ(cp932::toUtf16(bytes), cp932::utf16Of(bytes)) << length;
    EXPECT_TRUE(cp932::isDecodable(bytes)) << length;
  }
}

TEST(Cp932, SplitsIntoCharactersAndKeepsStrayBytesApart) {
  const auto parts = cp932::characters("aあｱ\xff😀");
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0], "a");
  EXPECT_EQ(parts[1], "あ");
  EXPECT_EQ(parts[2], "ｱ");
  EXPECT_EQ(parts[3], "\xff");
  EXPECT_EQ(parts[4], "😀");
}

TEST(Cp932, TruncatesWithoutCuttingACharacter) {
  EXPECT_EQ(cp932::truncate("報告書", 5), "報告");
  EXPECT_EQ(cp932::truncate("報告書", 6), "報告書");
  EXPECT_EQ(cp932::truncate("Aあ", 2), "A");
}

TEST(Cp932, UpperCasesOnlyLatinLetters) {
  EXPECT_EQ(cp932::toUpper("abcあ"), "ABCあ");
  EXPECT_EQ(cp932::toUpper("ａｂ表z"), "ａｂ表Z");
  EXPECT_EQ(cp932::toLower("ABCア"), "abcア");
}

// Every byte value at every place of texts longer and shorter than a machine word: only a-z
// change, and each byte as it would alone.
TEST(Cp932, UpperCasesEachByteAloneWhereverItStands) {
  const auto alone = [](unsigned char byte) {
    return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
  };
  for (std::size_t length : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 24u}) {
    for (std::size_t place = 0; place < length; ++place) {
      for (unsigned value = 0; value < 0x100; ++value) {
        // The other bytes run through the edges of the letters and the bytes above ASCII.
        std::string text(length, '\0');
        for (std::size_t i = 0; i < length; ++i) text[i] = "`azA{@Z[\x80\xe1\xfa\xff"[(i + value) % 12];
        text[place] = static_cast<char>(value);
        std::string expected = text;
        for (char& c : expected) c = alone(static_cast<unsigned char>(c));
        ASSERT_EQ(cp932::toUpper(text), expected) << length << " " << place << " " << value;
        cp932::upperInPlace(text);
        ASSERT_EQ(text, expected) << length << " " << place << " " << value;
      }
    }
  }
  EXPECT_EQ(cp932::toUpper(""), "");
  EXPECT_EQ(cp932::toUpper("/work/image/disk01/report/report0001.pdf"), "/WORK/IMAGE/DISK01/REPORT/REPORT0001.PDF");
}

TEST(Cp932, ComparesWithoutCaseOfLatinLetters) {
  EXPECT_TRUE(cp932::equalsNoCase("Name.dll", "NAME.DLL"));
  EXPECT_FALSE(cp932::equalsNoCase("Name.dll", "Name"));
  EXPECT_FALSE(cp932::equalsNoCase("ａ", "Ａ"));
  EXPECT_EQ(cp932::compareNoCase("報告書.xml", "報告書.XML"), 0);
  EXPECT_LT(cp932::compareNoCase("abc", "ABD"), 0);
  EXPECT_GT(cp932::compareNoCase("b", "A"), 0);
}

TEST(Cp932, OrdersByCp932Codes) {
  // Full-width Ａ is 0x8260 and あ 0x82A0 in CP932, but U+FF21 comes after U+3042 in UTF-8.
  EXPECT_LT(cp932::compare("Ａ", "あ"), 0);
  // Half-width katakana (0xB1) sort after ASCII and before kanji (0x88..).
  EXPECT_LT(cp932::compare("z", "ｱ"), 0);
  EXPECT_LT(cp932::compare("亜", "ｱ"), 0);
  EXPECT_LT(cp932::compare("報告", "報告書"), 0);
}

// ASCII beside ASCII is compared by its bytes, any other pair through the code table: both ways must give one
// order, whichever characters meet at the first difference.
TEST(Cp932, AsciiAndTableComparisonsMakeOneOrder) {
  std::vector<std::string> texts;
  for (char c = 0x20; c < 0x7F; ++c) texts.emplace_back(1, c);
  for (const char* other : {"ｱ", "ｿ", "あ", "Ａ", "亜", "\xE2\x80\x94", "¥", "©", "\xC3", "\xFF"}) texts.emplace_back(other);
  for (int (*order)(std::string_view, std::string_view) : {&cp932::compare, &cp932::compareNoCase}) {
    auto sign = [order](const std::string& a, const std::string& b) { return (order(a, b) > 0) - (order(a, b) < 0); };
    for (const std::string& a : texts) {
      for (const std::string& b : texts) {
        ASSERT_EQ(sign(a, b), -sign(b, a)) << a << " " << b;
        // A character compares as its first character does before anything after it.
        // (U+00A5 has the code of the backslash.)
        ASSERT_EQ(sign(a + "z", b + "a"), sign(a, b) == 0 ? 1 : sign(a, b)) << a << " " << b;
        if (sign(a, b) > 0) continue;
        for (const std::string& c : texts) {
          if (sign(b, c) <= 0) {
            ASSERT_LE(sign(a, c), 0) << a << " " << b << " " << c;
          }
        }
      }
    }
  }
}

}  // namespace
