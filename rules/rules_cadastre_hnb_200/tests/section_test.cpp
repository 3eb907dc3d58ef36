// The kind's section in the project file and its management file in the image: written,
// validated against the DTD, read back into a new project and written again alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>

#include "cadastrefixture.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_cadastre_hnb_200/assistfilecreater.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

using cadastretest::PRODUCT;

// Lists the names of the element children in document order. Text and other nodes between them are
// skipped, so line breaks in the XML do not disturb a comparison. For an element getValue gives
// its tag name, for a text node its text.
std::vector<std::string> childNames(XcsXmlNode node)
{
    std::vector<std::string> names;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            names.push_back(child.getValue());
    return names;
}

class CadastreSection : public cadastretest::CadastreFixture {};

TEST_F(CadastreSection, theSectionHoldsEachRecordWithItsFilesBeforeTheOtherData)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    // The section is built straight from the sequence operator's list, without saving the project.
    // The test owns the operator it gets.
    std::unique_ptr<IPelnaSequenceOperator> sequence(cadastral()->createPelnaSequenceOperator());
    std::list<IPelna*> objects;
    sequence->getSequenceList(objects);
    XcsXmlNode section = AssistFileCreater(cadastral()).action(objects, KIND_FOLDER);
    EXPECT_EQ(section.getValue(), "SURV_DATA");
    EXPECT_EQ(section.getAttribute("DTD_version"), "2.0");
    EXPECT_EQ(childNames(section), (std::vector<std::string>{"適用要領基準", "地籍調査成果情報", "地籍調査成果情報", "その他",
                                                             "ソフトメーカ用TAG"}));
    XcsXmlNodeList entries = section.getElementsByTagName("地籍調査成果情報");
    // The first result carries two files and the second one, which makes up the three names
    // checked below. Each name is read from the element's first child, the text node.
    EXPECT_EQ(entries.item(0).getElementsByTagName("成果ファイル情報").getLength(), 2);
    EXPECT_EQ(entries.item(1).getElementsByTagName("成果ファイル情報").getLength(), 1);
    XcsXmlNodeList names = section.getElementsByTagName("地籍調査成果ファイル名");
    ASSERT_EQ(names.getLength(), 3);
    EXPECT_EQ(names.item(0).getFirstChild().getValue(), "ITAZU01.PDF");
    EXPECT_EQ(names.item(1).getFirstChild().getValue(), "ITAZU02.PDF");
    EXPECT_EQ(names.item(2).getFirstChild().getValue(), "ITAPH01.JPG");
}

TEST_F(CadastreSection, theProjectFileGivesTheKindBackAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    const std::vector<std::string> before = kindState(false);
    ASSERT_TRUE(saveAndReopen());
    const std::vector<std::string> after = kindState(false);
    // The loop runs to the longer of the two lists and takes a missing line as empty: with 10
    // lines before and 9 after, index 9 compares an empty string with the lost line and reports it
    // by number.
    for (std::size_t i = 0; i < std::max(after.size(), before.size()); ++i)
        EXPECT_EQ(i < after.size() ? after[i] : "", i < before.size() ? before[i] : "") << i;
}

// What a medium gives back: the files under their delivery names from the medium, and no DATA
// folder, as an empty one is not delivered (nor its path in SURVEY.XML).
std::vector<std::string> delivered(const std::vector<std::string>& state)
{
    std::vector<std::string> lines;
    for (const std::string& line : state) {
        // Each test looks anywhere in the line. Both sides of a comparison must pass through this
        // filter, as the lines dropped here are expected to differ or to be absent after a
        // reading.
        if (line.find("filepath=") != std::string::npos || line.find("[6542]") != std::string::npos ||
            line.find("地籍調査成果フォルダパス名=") != std::string::npos ||
            line.find("[6508] ") != std::string::npos || line.find("[6580] ") != std::string::npos)
            continue;
        lines.push_back(line);
    }
    return lines;
}

TEST_F(CadastreSection, theImageCarriesTheManagementFileValidAndReadsBack)
{
    // A failed ASSERT inside a helper only leaves the helper; the macro stops the test here too,
    // before it goes on with a half-built kind.
    ASSERT_NO_FATAL_FAILURE(buildKind());
    // Taken before the project is removed further down, since the later comparison has nothing
    // else to go by.
    const std::vector<std::string> before = delivered(kindState(false));
    const fs::path medium = writeKindImage();
    const fs::path kind = medium / "SURVEY" / "TISEKI";
    for (const char* file : {"TISEKI.XML", "TISEKI01.DTD", "TISEKI01.XSL", "WORK/ITPITU_A/ITAZU01.PDF",
                             "WORK/ITPITU_A/ITAZU02.PDF", "OTHRS/ITAPH01.JPG"})
        EXPECT_TRUE(fs::exists(kind / file)) << file;
    EXPECT_FALSE(fs::exists(kind / "DATA")) << "a DATA folder without results is not delivered";
    std::unique_ptr<XcsXmlDOMDocument> check(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    ASSERT_TRUE(check->load((kind / "TISEKI.XML").string(), errors, true)) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(check->getDocument().getDocumentElement().getElementsByTagName("filepath").getLength(), 0);
    EXPECT_EQ(check->getDocument().getDocumentElement().getElementsByTagName("地籍調査細区分情報").getLength(), 0);

    // The reading starts from a freshly built project without results, so those found afterwards
    // can only have come from the medium.
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    EXPECT_EQ(delivered(kindState(false)), before);
    IPelna* photo = first(OTHRS_FILE);
    ASSERT_NE(photo, nullptr);
    // delivered() drops the filepath lines, so the path is checked here on its own.
    EXPECT_EQ(value(photo, "filepath"), (kind / "OTHRS" / "ITAPH01.JPG").string()) << "registered from the medium";
}

// A result without files beside one with them is never left out of TISEKI.XML without a word:
// the image stops, naming it, and writes no medium.
TEST_F(CadastreSection, aResultWithoutFilesStopsTheImageNamingIt)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    // A further result in the folder that already holds one with files. It gets a name but no
    // file, and the message must quote that name.
    IPelna* empty = addRecord(first(rules_cadastre_hnb_200::resultFolderOf(0)), "調査図");
    ASSERT_NE(empty, nullptr);
    edit(empty, "地籍調査成果名称", "調査図");
    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 6000, rules_cadastre_hnb_200::KIND_FOLDER};
    ImageResultList written;
    // The box has to exist before createImage runs, so that the message is caught and can be read
    // from shown().
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(ImageOperator(PRODUCT).createImage(&image, written));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().front().text,
              "成果「調査図」にファイルが登録されていません。ファイルのない成果は管理ファイル「TISEKI.XML」に書けないため、"
              "イメージの作成が出来ません。\n成果にファイルを登録するか、成果を削除してください。");
    EXPECT_FALSE(fs::exists(root / "out" / "DISK01" / "SURVEY" / "TISEKI" / "TISEKI.XML"));
}

}  // namespace

namespace {

// Files of `bytes` each, so that every one needs a medium of its own on a small medium.
void enlarge(const std::vector<IPelna*>& files, std::size_t bytes)
{
    for (IPelna* file : files) {
        // The dynamic_cast is to a reference, so a role of another class throws bad_cast instead
        // of giving null. Opening with trunc drops the old contents, so the file ends up exactly
        // the given number of bytes long.
        std::ofstream out(dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath(),
                          std::ios::binary | std::ios::trunc);
        out << std::string(bytes, 'x');
    }
}

}  // namespace

TEST_F(CadastreSection, anImageOverSeveralMediaRepeatsTheKindFoldersAndReadsBackWhole)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    // Three files of 4000 bytes each: the 6000 bytes left by the capacity below have room for one
    // of them, while two would need 8000.
    enlarge(all(resultFileOf(0)), 4000);
    enlarge(all(OTHRS_FILE), 4000);
    const std::vector<std::string> before = delivered(kindState(false));
    // The capacity is the medium less 10,000,000 bytes: room for one of the files at a time.
    const fs::path first = writeKindImage(10000000 + 6000);
    // From here on first is the path of a medium and hides the fixture's first().
    const fs::path out = first.parent_path();
    std::vector<fs::path> media;
    // Media are counted up from DISK01 until a number is missing.
    for (int n = 1; fs::exists(out / ("DISK0" + std::to_string(n))); ++n)
        media.push_back(out / ("DISK0" + std::to_string(n)));
    std::string listing;
    for (const auto& entry : fs::recursive_directory_iterator(out))
        listing += fs::relative(entry.path(), out).string() + "\n";
    ASSERT_GE(media.size(), 3u) << "each result file opens a medium\n" << listing;
    // Every file on exactly one medium, which repeats the SURVEY and kind management files and the
    // file's folders.
    std::size_t placed = 0;
    // A file counts once for each medium that holds it, so a copy on a second medium raises the
    // total.
    for (const fs::path& medium : media)
        for (const char* file : {"WORK/ITPITU_A/ITAZU01.PDF", "WORK/ITPITU_A/ITAZU02.PDF", "OTHRS/ITAPH01.JPG"}) {
            if (!fs::exists(medium / "SURVEY" / "TISEKI" / file))
                continue;
            ++placed;
            EXPECT_TRUE(fs::exists(medium / "SURVEY" / "SURVEY.XML")) << medium << "\n" << listing;
            EXPECT_TRUE(fs::exists(medium / "SURVEY" / "TISEKI" / "TISEKI.XML")) << medium << "\n" << listing;
        }
    EXPECT_EQ(placed, 3u) << listing;

    // The read files are gathered medium by medium, with the number, starting at 1, set before
    // each index is read. findRegFile follows once all media are in. The object has to live until
    // readAllImage, which takes its temporary path and file list.
    ImageReadDataCreater preparation(PRODUCT);
    for (std::size_t i = 0; i < media.size(); ++i) {
        preparation.setDiskNum(static_cast<unsigned>(i + 1));
        ASSERT_TRUE(preparation.creatReadData((media[i] / "INDEX_D.XML").string())) << media[i];
    }
    ASSERT_TRUE(preparation.findRegFile(preparation.getTemporaryPath()));
    removeProject();
    buildProject();
    const auto count = static_cast<unsigned>(media.size());
    ASSERT_TRUE(ImageOperator(PRODUCT).readAllImage(first.string(), preparation.getTemporaryPath(),
                                                    preparation.getReadFiles(), count, count));
    EXPECT_EQ(delivered(kindState(false)), before);
    for (IPelna* file : all(resultFileOf(0))) {
        const std::string path = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
        EXPECT_TRUE(fs::exists(path)) << path;
        // The size shows that the enlarged file came back whole; the existence test alone would
        // also pass for a shorter one.
        EXPECT_EQ(fs::file_size(path), 4000u) << "registered from the medium that holds it";
    }
}
