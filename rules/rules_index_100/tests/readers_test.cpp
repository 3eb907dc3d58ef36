// The index module's readers: the project-file section, the medium's media
// numbers and files, and the copy of the index file for a later check.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/readfolder.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "indexfixture.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "rules/rules_index_100/imagereadchecker.h"
#include "rules/rules_index_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace indextest;

namespace {

class IndexReaders : public IndexModule {
protected:
    // A section as the project file holds it.
    bool readSection(const std::string& xml, bool overwrite)
    {
        holder.reset(XmlDocumentFactory::createDocument());
        const fs::path file = root / "section.xml";
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnaitem pelnaid=\"1001\">" << xml
                            << "</pelnaitem>";
        EXPECT_TRUE(holder->load(file.string(), false));
        XcsXmlNode section = holder->getDocument().getDocumentElement().getFirstChild();
        std::unique_ptr<IAssistFileReader> reader(factory()->createAssistFileReader(INDEX));
        return reader->action(section, overwrite);
    }

    std::string temporaryFolder() { return ImageReadDataCreater(PRODUCT).getTemporaryPath(); }

    std::list<std::string> values(const std::string& element)
    {
        std::list<std::string> out;
        record().getData(element, out);
        return out;
    }

    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> holder;
};

TEST_F(IndexReaders, aSectionFillsOnlyEmptyValuesWithoutOverwriteAndReadsPastNestedGroups)
{
    record().setData("業務名称", "入力済み");
    ASSERT_TRUE(readSection("<gyomudata><業務件名等><業務名称>ファイルの名称</業務名称></業務件名等>"
                            "<場所情報><境界座標情報><西側境界座標経度>1394516</西側境界座標経度></境界座標情報></場所情報>"
                            "<受注者情報><受注者名>受注者</受注者名></受注者情報></gyomudata>",
                            false));
    EXPECT_EQ(record().getData("業務名称"), "入力済み");
    EXPECT_EQ(record().getData("西側境界座標経度"), "1394516");
    EXPECT_EQ(record().getData("受注者名"), "受注者");

    ASSERT_TRUE(readSection("<gyomudata><業務件名等><業務名称>ファイルの名称</業務名称></業務件名等></gyomudata>", true));
    EXPECT_EQ(record().getData("業務名称"), "ファイルの名称");
}

// A repeated element comes as a run of elements of its name: the run is its values, in order,
// and the walk goes on after it.
TEST_F(IndexReaders, aRunOfARepeatedElementIsItsValuesInOrderAndTheWalkGoesOnAfterIt)
{
    ASSERT_TRUE(readSection("<gyomudata><業務件名等><住所コード>12204</住所コード><住所コード>12205</住所コード>"
                            "<住所>甲市</住所><住所>乙市</住所></業務件名等><業務情報><業務キーワード>河川</業務キーワード>"
                            "<業務キーワード>治水</業務キーワード><業務概要>概要</業務概要></業務情報>"
                            "<ソフトメーカ用TAG>一</ソフトメーカ用TAG><ソフトメーカ用TAG>二</ソフトメーカ用TAG></gyomudata>",
                            true));
    EXPECT_EQ(values("住所コード"), (std::list<std::string>{"12204", "12205"}));
    EXPECT_EQ(values("住所"), (std::list<std::string>{"甲市", "乙市"}));
    EXPECT_EQ(values("業務キーワード"), (std::list<std::string>{"河川", "治水"}));
    EXPECT_EQ(record().getData("業務概要"), "概要");
    EXPECT_EQ(values("ソフトメーカ用TAG"), (std::list<std::string>{"一", "二"}));
}

TEST_F(IndexReaders, anUnknownElementStopsTheSectionAndKeepsWhatWasRead)
{
    EXPECT_FALSE(readSection("<gyomudata><業務件名等><業務名称>名称</業務名称><知らない要素>x</知らない要素>"
                             "<住所>住所</住所></業務件名等></gyomudata>",
                             true));
    EXPECT_EQ(record().getData("業務名称"), "名称");
    EXPECT_EQ(record().getData("住所"), "");
}

TEST_F(IndexReaders, anEmptySectionEndsAtOnce)
{
    record().setData("業務名称", "そのまま");
    EXPECT_TRUE(readSection("<gyomudata/>", true));
    EXPECT_EQ(record().getData("業務名称"), "そのまま");
}

TEST_F(IndexReaders, withoutAnIndexObjectASectionIsNotRead)
{
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    IPelna* alone = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(alone, nullptr);
    EXPECT_FALSE(readSection("<gyomudata><業務件名等><業務名称>名称</業務名称></業務件名等></gyomudata>", true));
}

class IndexMedium : public IndexReaders {
protected:
    void SetUp() override
    {
        IndexReaders::SetUp();
        reader.reset(factory()->createImageReader(INDEX));
        ASSERT_NE(reader, nullptr);
        temporary = temporaryFolder();
        fs::create_directories(temporary);
    }

    // The shipped example of INDEX_D.XML 1.00 as the medium's copy, with its media numbers.
    // `keywords` in place of the example's one keyword.
    void writeIndex(unsigned number, unsigned count, const std::string& keywords = {})
    {
        const fs::path example = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/INDEX/V100/INDEX_D.XML";
        const fs::path converted = root / "example.xml";
        const std::string command = "iconv -f CP932 -t UTF-8 '" + example.string() + "' > '" + converted.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::string text = readFile(converted);
        const auto replace = [&text](const std::string& from, const std::string& to) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        };
        replace("encoding=\"Shift_JIS\"", "encoding=\"UTF-8\"");
        replace("<メディア番号>1<", "<メディア番号>" + std::to_string(number) + "<");
        replace("<メディア総枚数>1<", "<メディア総枚数>" + std::to_string(count) + "<");
        if (!keywords.empty())
            replace("<業務キーワード>河川総合開発</業務キーワード>", keywords);
        std::ofstream(fs::path(temporary) / "INDEX_D.XML") << text;
    }

    std::unique_ptr<IImageReader> reader;
    std::string temporary;
};

TEST_F(IndexMedium, theMediaNumbersComeFromTheIndexFileOfTheReadFolder)
{
    writeIndex(2, 3);
    unsigned count = 0;
    unsigned number = 0;
    EXPECT_TRUE(reader->getIndexInfo("", count, number));
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(number, 2u);
    EXPECT_TRUE(fs::exists(fs::path(temporary) / reader->getSchemaName()));
}

TEST_F(IndexMedium, readingTheWholeImageStoresTheGivenMediaCount)
{
    writeIndex(1, 1);
    ReadFileMap files;
    EXPECT_TRUE(reader->readAllImage("", temporary, files, 1, 4));
    EXPECT_EQ(record().getData("メディア総枚数"), "4");
    EXPECT_EQ(record().getData("業務名称"), "○○川流域治水計画業務");
}

// The medium's index file holds a repeated element as a run: read back, the record holds the whole
// run; a converted copy for a newer version holds it too.
TEST_F(IndexMedium, aRepeatedElementOfTheIndexFileReadsBackWithEveryValue)
{
    writeIndex(1, 1, "<業務キーワード>河川総合開発</業務キーワード><業務キーワード>治水</業務キーワード>");
    ReadFileMap files;
    EXPECT_TRUE(reader->readAllImage("", temporary, files, 1, 1));
    EXPECT_EQ(values("業務キーワード"), (std::list<std::string>{"河川総合開発", "治水"}));

    const fs::path medium = root / "medium";
    fs::create_directories(medium);
    fs::copy_file(fs::path(temporary) / "INDEX_D.XML", medium / "INDEX_D.XML");
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader->createConvertList((medium / "INDEX_D.XML").string(), list));
    ASSERT_EQ(list.size(), 1u);
    std::list<std::string> converted;
    XcsXmlNodeList keywords = list.front().first->getDocument().getElementsByTagName("業務キーワード");
    for (int i = 0; i < keywords.getLength(); ++i)
        converted.push_back(keywords.item(i).getFirstChild().getValue());
    for (auto& entry : list)
        delete entry.first;
    EXPECT_EQ(converted, (std::list<std::string>{"河川総合開発", "治水"}));
}

// A read folder that cannot be made (the runtime folder is no folder) reads nothing, and no copy
// lands in the working folder instead.
TEST_F(IndexMedium, withoutAReadFolderNothingIsReadAndTheWorkingFolderStaysEmpty)
{
    writeIndex(2, 3);
    const fs::path medium = root / "medium";
    fs::create_directories(medium);
    fs::copy_file(fs::path(temporary) / "INDEX_D.XML", medium / "INDEX_D.XML");
    ASSERT_TRUE(readfolder::remove(temporary));
    std::ofstream(root / "notafolder") << "x";
    ::setenv("XDG_RUNTIME_DIR", (root / "notafolder").c_str(), 1);
    const fs::path work = root / "work";
    fs::create_directories(work);
    const fs::path before = fs::current_path();
    fs::current_path(work);
    unsigned count = 0;
    unsigned number = 0;
    EXPECT_FALSE(reader->getIndexInfo("", count, number));
    ReadFileMap files;
    EXPECT_FALSE(reader->readAllImage(medium.string(), medium.string(), files, 1, 1));
    READIMAGE_INFO info;
    EXPECT_FALSE(reader->readImageXMLFile((medium / "INDEX_D.XML").string(), &info));
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(IndexMedium, theIndexFilesOfAMediumAreMarkedAndMissingOnesFound)
{
    const fs::path disk = root / "media" / "DISK01";
    fs::create_directories(disk);
    std::ofstream(disk / "INDEX_D.XML") << "x";
    // Keys as the core reads a medium: the upper-case path below the medium folder.
    READFILE_INFO indexFile;
    READFILE_INFO styleSheet;
    READFILE_INFO report;
    ReadFileMap files{{"INDEX_D.XML", &indexFile}, {reader->getXSLName(), &styleSheet}, {"REPORT/INDEX_D.XML", &report}};
    EXPECT_TRUE(reader->findRegFile(files, disk.string()));
    EXPECT_TRUE(indexFile.taken);
    EXPECT_TRUE(styleSheet.taken);
    EXPECT_FALSE(report.taken);

    std::vector<CheckResult> results;
    EXPECT_TRUE(reader->checkStruct(results, disk.string()));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].kind, "ファイル構成");
    EXPECT_EQ(results[0].message, reader->getSchemaName() + "がありません。");
}

TEST_F(IndexMedium, aProjectFileWithoutTheIndexItemLeavesTheProjectAsItWas)
{
    const fs::path file = root / "other.qds";
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\">"
                           "<pelnaitem pelnaid=\"2000\"><gyomudata><業務件名等><業務名称>x</業務名称></業務件名等>"
                           "</gyomudata></pelnaitem></pelnadata>";
    record().setData("業務名称", "そのまま");
    READIMAGE_INFO info;
    info.flag = true;
    EXPECT_FALSE(reader->readImageAssistFile(file.string(), &info));
    EXPECT_EQ(record().getData("業務名称"), "そのまま");
}

TEST_F(IndexMedium, theReadCheckerCopiesAReadOnlyIndexFileWritable)
{
    std::unique_ptr<INamingRule> naming(factory()->createNamingRule(INDEX));
    auto* rule = dynamic_cast<rules_index_100::Rule*>(naming->getIRule());
    ASSERT_NE(rule, nullptr);
    std::unique_ptr<rules_index_100::ImageReadChecker> checker(
        static_cast<rules_index_100::ImageReadChecker*>(rule->createImageReadChecker()));
    const fs::path source = root / "medium" / "INDEX_D.XML";
    const fs::path target = root / "copied";
    fs::create_directories(source.parent_path());
    fs::create_directories(target);
    std::ofstream(source) << "<gyomudata/>";
    fs::permissions(source, fs::perms::owner_read);

    EXPECT_FALSE(checker->copyRegulationFile((root / "none.xml").string(), target.string()));
    EXPECT_FALSE(fs::exists(target / "none.xml"));
    EXPECT_FALSE(checker->copyRegulationFile(source.string(), target.string()));
    ASSERT_TRUE(fs::exists(target / "INDEX_D.XML"));
    EXPECT_NE(fs::status(target / "INDEX_D.XML").permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
