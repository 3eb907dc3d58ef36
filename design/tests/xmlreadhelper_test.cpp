/*
 * Writes small XML files and a DTD to a temporary folder, reads them with and without validation,
 * and checks the returned documents, the exceptions and the log entries. The log entries reach the
 * recording main window as messages, so each test can inspect them in its list right after the
 * call. The message tests also check that neither the folder nor the parser's own wording shows up
 * in what the user reads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "recordingmainwindow.h"

namespace fs = std::filesystem;
using tarnel::XmlReadHelper;

namespace {

class XmlReadHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/xmlread-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The extra folder level has a name that is easy to look for: the error test searches its
        // message for DISK01 to prove that the path was left out.
        folder = fs::path(pattern) / "DISK01";
        fs::create_directories(folder);
        // The DTD lies beside the XML files, since HEAD names it without a folder. It asks for one
        // a followed by one b.
        write("R.DTD", "<!ELEMENT r (a, b)>\n<!ELEMENT a (#PCDATA)>\n<!ELEMENT b (#PCDATA)>\n");
    }
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    std::string write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    }

    CWinApp app;
    designtest::RecordingMainWindow main;
    fs::path folder;
};

// A run of three small Latin letters, as a word of an English text holds (file names are capitals).
bool hasEnglishWord(const std::string& text)
{
    // For "ABcde" the run is 1, 2, 3 at c, d, e and the answer is true; in "ab1cd" the digit
    // resets it. The bytes of Japanese UTF-8 text are outside a to z and reset it too.
    int run = 0;
    for (const char c : text) {
        run = c >= 'a' && c <= 'z' ? run + 1 : 0;
        if (run == 3)
            return true;
    }
    return false;
}

constexpr const char* HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r SYSTEM \"R.DTD\">\n";

TEST_F(XmlReadHelperTest, aValidFileLoadsWithAndWithoutValidationAndLogsNothing)
{
    const std::string path = write("INDEX_D.XML", std::string(HEAD) + "<r><a>1</a><b>2</b></r>");
    std::unique_ptr<tarnel::XmlDocumentHolder> checked(XmlReadHelper::XmlValidateRead(path));
    std::unique_ptr<tarnel::XmlDocumentHolder> plain(XmlReadHelper::XmlNoneValidateRead(path));
    EXPECT_EQ(checked->getXmlData("b"), "2");
    EXPECT_EQ(plain->getXmlData("a"), "1");
    EXPECT_TRUE(main.log.empty());
}

TEST_F(XmlReadHelperTest, anInvalidFileLogsEachErrorAndRaisesTheFirstWithTheBareFileName)
{
    const std::string path = write("INDEX_D.XML", std::string(HEAD) + "<r><b>2</b><c/></r>");
    // The file is well-formed and merely breaks the DTD, so the read without validation accepts it
    // and logs nothing.
    std::unique_ptr<tarnel::XmlDocumentHolder> plain(XmlReadHelper::XmlNoneValidateRead(path));
    EXPECT_NE(plain, nullptr);
    ASSERT_TRUE(main.log.empty());

    std::string text;
    try {
        // The delete frees the document if the call returns one, so a failing test does not leak
        // it.
        delete XmlReadHelper::XmlValidateRead(path);
        ADD_FAILURE() << "no exception";
    } catch (const brisco::PelnaCoreException& e) {
        text = e.what();
    }
    // The body breaks the DTD more than once: a is missing and c is not declared.
    ASSERT_GE(main.log.size(), 2u);
    for (const designtest::LogEntry& entry : main.log) {
        EXPECT_EQ(entry.title, "XML構造エラー");
        EXPECT_EQ(entry.content.rfind("ファイル: INDEX_D.XML / 3行目 ", 0), 0u) << entry.content;
        EXPECT_EQ(entry.remarks, "XMLファイルを作成したソフトウェアメーカ等にお問い合わせください。");
    }
    // rfind with position 0 matches at the start alone, so this is a prefix test.
    EXPECT_EQ(text.rfind("ファイルのオープンに失敗しました｡\nファイル: INDEX_D.XML\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n行: 3行目\n列: "), std::string::npos) << text;
    EXPECT_EQ(text.find("DISK01"), std::string::npos);
    // The parser's English stays out of what the user reads.
    EXPECT_FALSE(hasEnglishWord(text)) << text;
    for (const designtest::LogEntry& entry : main.log)
        EXPECT_FALSE(hasEnglishWord(entry.content)) << entry.content;
}

TEST_F(XmlReadHelperTest, aMissingFileRaisesAndChangesNothing)
{
    EXPECT_THROW(delete XmlReadHelper::XmlNoneValidateRead((folder / "NONE.XML").string()),
                 brisco::PelnaCoreException);
    // The failed read must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(folder / "NONE.XML"));
}

TEST_F(XmlReadHelperTest, theElementAndSeriousErrorEntriesCarryTheirTexts)
{
    XmlReadHelper::ReadXmlElementError("");
    XmlReadHelper::ReadXmlElementError("報告書名");
    XmlReadHelper::ReadXmlSeriousError("PelnaID=1001");
    ASSERT_EQ(main.log.size(), 3u);
    EXPECT_EQ(main.log[0].title, "要素内容エラー");
    EXPECT_EQ(main.log[0].content, "””にデータの記述がありません。ファイルが登録されていない可能性があります。");
    EXPECT_EQ(main.log[0].remarks, "\"\"の内容を確認してください。");
    EXPECT_EQ(main.log[1].remarks, "\"報告書名\"の内容を確認してください。");
    EXPECT_EQ(main.log[2].title, "原因不明なエラー");
    EXPECT_EQ(main.log[2].content, "原因不明なエラーが発生しました。PelnaID=1001");
    EXPECT_EQ(main.log[2].remarks, "サポートセンターにお問い合わせ下さい。");
}

}  // namespace
