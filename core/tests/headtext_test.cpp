// A Shift-JIS text decoded as far as its searches need: every answer is the
// one of the text decoded in full, whatever piece sizes it is decoded in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/headtext.h"
#include "platform/text/cp932.h"

namespace {

// What the management-file reader looks for.
const std::vector<std::string> KEYS = {"DTDバージョン", "DTD_version", "!DOCTYPE", "SYSTEM", "?XML-STYLESHEET",
                                       "?xml-stylesheet", "HREF=", "href=", "?>", "<", ">", "適用要領基準"};

std::string sjis(const std::string& text)
{
    return cp932::fromUtf8(text).value();
}

std::vector<std::string> texts()
{
    std::string filler;
    for (int i = 0; i < 300; ++i)
        filler += "<報告書名>報告書 " + std::to_string(i) + "</報告書名>\n";
    return {
        "",
        "<a/>",
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"R.XSL\"?>\n"
        "<!DOCTYPE 報告書管理 SYSTEM \"REP03.DTD\">\n<報告書管理><DTDバージョン>03.0</DTDバージョン>" + filler + "</報告書管理>",
        // The head's fields far past the first pieces.
        "<報告書管理>" + filler + "<DTD_version>2.0</DTD_version>" + filler + "<!DOCTYPE x SYSTEM 'X.DTD'>",
        filler + "<DTDバージョン>1.0" + filler,
        // A second byte that is a letter: "ゥ" is 0x83 0x44, so the bytes hold "DTD_version" where the text does not.
        "ゥTD_version ア" + filler + "ゥTD_version<DTD_version>4.0</DTD_version>",
        "DTDバージョン", "?", "ン>", "HREF=\"a\"",
    };
}

TEST(HeadTextTest, FindsWhatTheWholeTextHoldsInAnyPieces)
{
    for (const std::string& written : texts()) {
        const std::string bytes = sjis(written);
        const std::string text = cp932::toUtf8(bytes).value();
        for (std::size_t chunk : {1u, 2u, 3u, 7u, 64u, 4096u}) {
            for (const std::string& key : KEYS) {
                for (std::size_t from : {std::size_t{0}, std::size_t{1}, text.size() / 3, text.size(), text.size() + 1}) {
                    std::optional<HeadText> head = HeadText::of(bytes, chunk);
                    ASSERT_TRUE(head);
                    EXPECT_EQ(head->find(key, from), text.find(key, from))
                        << "key " << key << " from " << from << " chunk " << chunk << " in " << text.substr(0, 40);
                }
            }
            // One text asked in turn, as the reader asks it.
            std::optional<HeadText> head = HeadText::of(bytes, chunk);
            for (const std::string& key : KEYS) {
                const std::size_t at = text.find(key);
                ASSERT_EQ(head->find(key), at) << key;
                if (at != std::string::npos) {
                    EXPECT_EQ(head->substr(at, 20), text.substr(at, 20));
                }
            }
        }
    }
}

TEST(HeadTextTest, SubstrAndLengthAsTheWholeText)
{
    for (const std::string& written : texts()) {
        const std::string bytes = sjis(written);
        const std::string text = cp932::toUtf8(bytes).value();
        for (std::size_t chunk : {1u, 5u, 4096u}) {
            for (std::size_t at : {std::size_t{0}, std::size_t{2}, text.size() / 2, text.size()}) {
                if (at > text.size())
                    continue;
                std::optional<HeadText> head = HeadText::of(bytes, chunk);
                EXPECT_EQ(head->substr(at, 9), text.substr(at, 9));
                EXPECT_EQ(head->substr(at), text.substr(at));
            }
            std::optional<HeadText> head = HeadText::of(bytes, chunk);
            EXPECT_TRUE(head->reaches(text.size()));
            EXPECT_FALSE(head->reaches(text.size() + 1));
            EXPECT_THROW(head->substr(text.size() + 1), std::out_of_range);
        }
    }
}

TEST(HeadTextTest, BytesThatDoNotConvertGiveNoText)
{
    const std::string broken = sjis("<a>報告書</a>") + "\x81";
    EXPECT_FALSE(HeadText::of(broken));
    EXPECT_FALSE(HeadText::of("\x81\x20<a/>"));
    EXPECT_TRUE(HeadText::of(""));

    HeadText whole = HeadText::whole("<a>\x81</a>");
    EXPECT_EQ(whole.find("</a>"), 4u);
    EXPECT_EQ(whole.substr(3, 1), "\x81");
}

// A search of the bytes finds every match of the text only while no other code
// converts to a character of the keys.
TEST(HeadTextTest, EveryCharacterOfTheKeysHasOneCode)
{
    std::string keyCharacters;
    for (const std::string& key : KEYS)
        keyCharacters += key;
    const std::vector<std::string_view> wanted = cp932::characters(keyCharacters);
    auto check = [&](const std::string& bytes) {
        const std::optional<std::string> text = cp932::toUtf8(bytes);
        if (!text)
            return;
        for (std::string_view character : wanted) {
            if (*text == character) {
                EXPECT_EQ(bytes, sjis(std::string(character))) << *text;
            }
        }
    };
    for (unsigned lead = 0; lead < 0x100; ++lead) {
        check(std::string(1, static_cast<char>(lead)));
        for (unsigned trail = 0; trail < 0x100; ++trail)
            check(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
}

}  // namespace
