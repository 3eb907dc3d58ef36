// Messages of the core's string table, the core exception and formatString.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/formatstring.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/xmlproblemtext.h"
#include "interfaces/xmlshim/xcsxmlerror.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using brisco::MsgLoader;
using brisco::PelnaCoreException;

// Its text is set in the constructor body, after the base has been built with the default one, so
// a copy that lost it would show the default again.
class VersionException : public PelnaCoreException {
public:
    VersionException() { setWhat("版が違います"); }
};

TEST(CoreException, DefaultTextNamesTheCore)
{
    // No argument and a null pointer both select the default text; a given text replaces it whole.
    EXPECT_STREQ(PelnaCoreException().what(), "CORE.DLL内で例外が発生しました。");
    EXPECT_STREQ(PelnaCoreException(nullptr).what(), "CORE.DLL内で例外が発生しました。");
    EXPECT_STREQ(PelnaCoreException("別").what(), "別");
}

TEST(CoreException, CopyOfDerivedKeepsItsText)
{
    VersionException derived;
    // Copying into the base type slices the derived object, so the text has to be kept in the base
    // part to survive.
    PelnaCoreException copy(derived);
    EXPECT_STREQ(copy.what(), "版が違います");
    PelnaCoreException assigned;
    assigned = derived;
    EXPECT_STREQ(assigned.what(), "版が違います");
}

TEST(FormatString, GrowsPastTheFirstCapacity)
{
    // The lengths sit around 64 and 128, where the terminating null decides the fit: 63 characters
    // fill a buffer of 64 bytes, 64 no longer fit. Length 0 must still replace "old" with an empty
    // text.
    for (std::size_t length : {0u, 63u, 64u, 65u, 128u, 129u, 1000u}) {
        const std::string payload(length, 'x');
        std::string out = "old";
        brisco::formatString(out, "%s", payload.c_str());
        EXPECT_EQ(out, payload) << length;
    }
    std::string out;
    brisco::formatString(out, "%s=%u/%d", "ID", 7u, -3);
    EXPECT_EQ(out, "ID=7/-3");
}

struct MessageCase {
    unsigned id;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << "message " << c.id;
}

// Every %s-only message of the start-up filled with A and B.
class StartupMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(StartupMessages, FillTextArguments)
{
    std::string text;
    // Four texts are passed whatever the template uses: 61237 takes only A and 61248 none, so
    // surplus arguments must be ignored.
    EXPECT_TRUE(MsgLoader::LoadMsg(GetParam().id, text, "A", "B", "", ""));
    EXPECT_EQ(text, GetParam().expected);
}

// The last argument builds the test names, such as Message61241. GoogleTest needs them unique, so
// an id may be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupMessages,
    ::testing::Values(MessageCase{1, "Aをロードできませんでした。\nB"},
                      MessageCase{61241, "Aの情報を取得できませんでした。\nB"},
                      MessageCase{61245, "Aからリソースを取得できませんでした。\nB"},
                      MessageCase{61237, "マスタ環境の整備に失敗しました。\nA"},
                      MessageCase{61248, "実行環境のロードに失敗しました。"},
                      MessageCase{61265, "拡張ライブラリのロードに失敗しました。"}),
    [](const auto& info) { return "Message" + std::to_string(info.param.id); });

TEST(MsgLoader, MissingIdGivesEmptyText)
{
    std::string text = "old";
    // A missing id still returns true and empties the text, so a caller has to look at the text,
    // not the result, to notice it.
    EXPECT_TRUE(MsgLoader::LoadMsg(59999, text));
    EXPECT_EQ(text, "");
}

TEST(MsgLoader, NumericTemplatesAreLoadedPlain)
{
    std::string text;
    // Without arguments the placeholders stay in the text, leaving the %d for the caller to fill
    // with a number.
    MsgLoader::LoadMsg(61242, text);
    EXPECT_EQ(text, "%sからマネージャを取得できませんでした。\n%s\nManagerID:%d");
}

TEST(MsgLoader, LongTextsAreLoadedWhole)
{
    // 100 Japanese characters: 200 bytes in CP932, 300 in UTF-8.
    std::string longText;
    for (int i = 0; i < 100; ++i)
        longText += "報";
    // The loader is never handed this table; the two meet only through the module handle given to
    // both.
    const pelna::StringTable table(PELNA_THIS_MODULE(), {{40001, longText}});
    MsgLoader loader(PELNA_THIS_MODULE());
    std::string text;
    ASSERT_TRUE(loader.loadMsg(40001, text));
    EXPECT_EQ(text, longText);
    // The same text, loaded with arguments, has no placeholder: "a" is ignored and nothing may be
    // cut.
    ASSERT_TRUE(loader.loadMsg(40001, text, "a", "", "", ""));
    EXPECT_EQ(text, longText);
}

TEST(MsgLoader, SystemTextOfAnUnknownCodeIsEmpty)
{
    EXPECT_EQ(MsgLoader::getMessageStringFromWinAPI(0x7fff1234u), "");
    // Code 2 is the Windows error for a file not found. Only its presence is checked, as the
    // wording depends on the system's language.
    EXPECT_FALSE(MsgLoader::getMessageStringFromWinAPI(2).empty());
}

}  // namespace

// The parser's own texts for broken files, as the user reads them.
TEST(XmlProblemText, TheParsersTextsOfBrokenFilesReadInJapanese)
{
    struct Case {
        const char* bytes;
        const char* text;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<pelnadata><pelnaitem", "ファイルが途中で終わっています。"},
        {"<?xml version=\"1.0\"?>\n<pelnadata>\n<pelnaitem/>\n", "ファイルが途中で終わっています。"},
        {"<?xml version=\"1.0\"?>\n<pelnadata><a></b></pelnadata>", "終了タグがありません。"},
        {"<?xml version=\"1.0\"?>\n<pelnadata/><pelnadata/>", "ルート要素の後に余分な記述があります。"},
        {"<?xml version=\"1.0\"?>\n<pelnadata><</pelnadata>", "要素名がありません。"},
        {"<?xml version=\"1.0\"?>\n<pelnadata b></pelnadata>", "属性に「=」がありません。"},
        {"<?xml version=\"1.0\"?>\n<pelnadata a=\"1\" a=\"2\"/>", "同じ属性が二度指定されています。"},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pelna-xmlproblem.xml";
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before load opens the file.
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
        std::vector<XcsXmlError> errors;
        EXPECT_FALSE(document->load(file.string(), errors, false)) << c.bytes;
        ASSERT_FALSE(errors.empty()) << c.bytes;
        const XcsXmlError& first = errors.front();
        // Only the first error is turned into text. Its position goes along with its message, so
        // that a file cut short can be told from a fault further up.
        EXPECT_EQ(brisco::xmlProblemText(first.message, brisco::atEndOfFile(first.file, first.line, first.column)), c.text)
            << first.message << " " << first.line << ":" << first.column;
    }
    std::filesystem::remove(file);
    EXPECT_EQ(brisco::xmlProblemText("something else went wrong"), "XMLの書式が正しくありません。");
    // Cut short inside a start tag, where the parser expects white space.
    std::ofstream(file, std::ios::binary) << "<?xml version=\"1.0\"?>\n<pelnadata version=\"4.0\">\n<pelnaitem pelnaid=\"0\"";
    std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    ASSERT_FALSE(document->load(file.string(), errors, false));
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(brisco::atEndOfFile(file.string(), errors.front().line, errors.front().column))
        << errors.front().message << " " << errors.front().line << ":" << errors.front().column;
    EXPECT_FALSE(brisco::atEndOfFile(file.string(), 2, 1));
    std::filesystem::remove(file);
}
