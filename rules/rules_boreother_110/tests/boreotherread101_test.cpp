// The folder of other files of a delivery image of guideline 1.01 read back by the 1.00 walk with
// this edition's schema: files registered from beside OTHRFLS.XML and filled, software data and
// comments, an entry without a file name reported once and skipped; the split into conversion
// sections; a run of comments split whole; converted data refused; a broken file refused.

#include <unistd.h>

#include <list>

#include "core/rules/iimagereader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "design/tests/recordingmainwindow.h"
#include "rules/rules_boreother_100/othrtypes.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_boreother_101/imagereader.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace {

using namespace boringtest;
namespace othrs101 = rules_boreother_100;

const Edition OTHRS_101[] = {{"OTHRFLS_101", "DEF_2005_4", "OTHR0101.DTD", "その他電子情報"}};

// Lays out a small medium with the example management file and the two files it names, beside a
// project that has no other files yet.
class OtherFilesRead101 : public BoringRoad {
protected:
    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}, {othrs101::OTHRS_FOLDER, GetParam().tag}};
        reporttest::ReportFixture::SetUp();
        // Comes after the base set-up because the medium is laid out under its root folder.
        folder = root / "medium" / "BORING" / "OTHRS";
        fs::create_directories(folder);
        fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/OTHR/V101/OTHRFLS.XML", folder / "OTHRFLS.XML");
        // Both names are those in the example XML, and each file's text holds its name. Change
        // them together with the example, as the expected rows depend on both.
        for (const char* file : {"D_LIST1.TXT", "B14_0001.JPG"})
            writeFile(folder / file, std::string("other file ") + file);
    }

    // Gives a new reader at each call, so nothing is carried over from one read to the next.
    std::unique_ptr<IImageReader> reader()
    {
        return std::unique_ptr<IImageReader>(factory()->createImageReader(othrs101::OTHRS_FOLDER));
    }

    fs::path folder;
};

TEST_P(OtherFilesRead101, AMediumReadsBackItsFilesSoftwareDataAndComments)
{
    std::unique_ptr<IImageReader> made = reader();
    // The factory has to hand out the reader of 1.01 itself, although the constants used here come
    // from the 1.00 namespace.
    ASSERT_NE(dynamic_cast<rules_boreother_101::ImageReader*>(made.get()), nullptr);
    EXPECT_EQ(made->getSchemaName(), "OTHR0101.DTD");
    READIMAGE_INFO info;
    info.flag = true;
    ASSERT_TRUE(made->readImageXMLFile((folder / "OTHRFLS.XML").string(), &info));
    std::vector<std::string> rows;
    // One row for each registered file: its path and three elements of its record. An element
    // without a value still shows as its name and an equals sign, as the version of the second
    // file does.
    for (IPelna* file : all(othrs101::OTHRS_FILE)) {
        std::string row = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
        for (const char* element : {"電子データ用ソフトウェア名", "電子データ用ソフトウェアバージョン情報", "その他コメント"})
            row += std::string(" ") + element + "=" + recordOf(file).getData(element);
        rows.push_back(row);
    }
    // The paths lead into the medium folder, so the files are registered where they lie and not
    // copied into the project.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        (folder / "D_LIST1.TXT").string() +
                            " 電子データ用ソフトウェア名=液状化解析ツール 電子データ用ソフトウェアバージョン情報=1.20 その他コメント=",
                        (folder / "B14_0001.JPG").string() +
                            " 電子データ用ソフトウェア名=ボアホール画像管理システム 電子データ用ソフトウェアバージョン情報= "
                            "その他コメント=横孔連続写真もあり"}));
    PelnaXmlData& management = recordOf(first(othrs101::OTHRS_RECORD));
    EXPECT_EQ(management.getData("ソフトウェア名"), "Pelnaアシスト");
    std::list<std::string> comments;
    management.getData("コメント", comments);
    EXPECT_EQ(comments, std::list<std::string>{"その他電子情報の管理ファイルの例。"});
}

TEST_P(OtherFilesRead101, AnEntryWithoutAFileNameIsReportedOnceAndNotRegistered)
{
    std::string text = readFile(folder / "OTHRFLS.XML");
    // The file is in code page 932, so the text to find and its replacement are converted to the
    // same bytes. The assertion after it keeps the test from passing on an example that no longer
    // has this entry.
    const std::string name = cp932::fromUtf8("<電子データファイル名>D_LIST1.TXT</電子データファイル名>").value_or("");
    ASSERT_NE(text.find(name), std::string::npos);
    text.replace(text.find(name), name.size(), cp932::fromUtf8("<電子データファイル名></電子データファイル名>").value_or(""));
    writeFile(folder / "OTHRFLS.XML", text);
    CWinApp app;
    designtest::RecordingMainWindow window;
    READIMAGE_INFO info;
    info.flag = true;
    ASSERT_TRUE(reader()->readImageXMLFile((folder / "OTHRFLS.XML").string(), &info));
    // The nameless entry does not stop the read: the second file is still registered and the call
    // succeeds.
    ASSERT_EQ(all(othrs101::OTHRS_FILE).size(), 1u);
    EXPECT_EQ(all(othrs101::OTHRS_FILE).front()->getName(), "B14_0001.JPG");
    EXPECT_EQ(window.log.size(), 1u);
}

TEST_P(OtherFilesRead101, ItSplitsIntoTheBasePartAndOneSectionPerFileAndRefusesConvertedData)
{
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader()->createConvertList((folder / "OTHRFLS.XML").string(), list));
    std::vector<std::string> sections;
    // The caller owns the documents of the list, so each is deleted as soon as its row is built.
    for (auto& [document, type] : list) {
        const XcsXmlNode top = document->getDocument().getDocumentElement();
        std::string row = std::to_string(type) + " " + top.getValue();
        if (top.hasAttribute("DTD_version"))
            row += " DTD_version=" + top.getAttribute("DTD_version");
        // Only the first element of each name is looked at, and one without text is left out of
        // the row. The first file therefore shows no その他コメント.
        for (const char* element : {"ソフトウェア名", "コメント", "電子データファイル名", "その他コメント"}) {
            const XcsXmlNodeList found = top.getElementsByTagName(element);
            if (found.getLength() > 0 && !found.item(0).getFirstChild().isNull() &&
                !found.item(0).getFirstChild().getValue().empty())
                row += std::string(" ") + element + "=" + found.item(0).getFirstChild().getValue();
        }
        sections.push_back(row);
        delete document;
    }
    // The base part comes first under the type of the management record and is the only one with a
    // DTD version. Each file follows as a section of its own under the file type.
    EXPECT_EQ(sections, (std::vector<std::string>{
                            "5023 OTHERFILES DTD_version=1.01 ソフトウェア名=Pelnaアシスト コメント=その他電子情報の管理ファイルの例。",
                            "5025 その他電子情報 電子データファイル名=D_LIST1.TXT",
                            "5025 その他電子情報 電子データファイル名=B14_0001.JPG その他コメント=横孔連続写真もあり"}));
    pelna::ScriptedMessageBox boxes;
    IImageReader::ConvertList none;
    // Refused with one message and a false result, not with an exception, and nothing is
    // registered.
    EXPECT_FALSE(reader()->readConvertFile(none, (folder / "OTHRFLS.XML").string(), false));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
    EXPECT_TRUE(all(othrs101::OTHRS_FILE).empty());

    // A broken file is refused by the validating parse, for the read and the split alike.
    writeFile(folder / "OTHRFLS.XML", readFile(folder / "OTHRFLS.XML").substr(0, 200));
    // The first 200 bytes end inside the document, so it is not even well formed. Reader and split
    // both throw, and the read leaves no file behind in the project.
    READIMAGE_INFO info;
    EXPECT_THROW(reader()->readImageXMLFile((folder / "OTHRFLS.XML").string(), &info), PelnaCoreException);
    EXPECT_THROW(reader()->createConvertList((folder / "OTHRFLS.XML").string(), list), PelnaCoreException);
    EXPECT_TRUE(all(othrs101::OTHRS_FILE).empty());
}

// Two comments of the management file go into the base part whole, each once, in their order.
TEST_P(OtherFilesRead101, ARunOfCommentsIsSplitWholeOnce)
{
    std::string text = readFile(folder / "OTHRFLS.XML");
    const std::string comment = cp932::fromUtf8("<コメント>その他電子情報の管理ファイルの例。</コメント>").value_or("");
    ASSERT_NE(text.find(comment), std::string::npos);
    // The second comment goes directly behind the first, so that the two form one run.
    text.insert(text.find(comment) + comment.size(), cp932::fromUtf8("<コメント>二つ目の注記</コメント>").value_or(""));
    writeFile(folder / "OTHRFLS.XML", text);
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader()->createConvertList((folder / "OTHRFLS.XML").string(), list));
    ASSERT_FALSE(list.empty());
    std::list<std::string> comments;
    // The base part stands at the front of the list. A comment split off alone would be missing
    // here, and one taken once for each member of the run would appear twice.
    list.front().first->getXmlData("コメント", comments);
    EXPECT_EQ(list.front().second, othrs101::OTHRS_RECORD);
    EXPECT_EQ(comments, (std::list<std::string>{"その他電子情報の管理ファイルの例。", "二つ目の注記"}));
    // The documents belong to the caller here too.
    for (auto& [document, type] : list)
        delete document;
}

INSTANTIATE_TEST_SUITE_P(Editions, OtherFilesRead101, ::testing::ValuesIn(OTHRS_101),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
