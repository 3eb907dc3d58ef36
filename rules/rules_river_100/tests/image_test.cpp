// The river kind in the delivery image: KASEN.XML pruned to the result entries with files and
// valid against its DTD, each file at its sub-folder, a WORK sub-folder placed for its DATA twin's
// files, and the kind's folders repeated when a file opens a new medium.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "riverfixture.h"
#include "rules/rules_river_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rivertest;

namespace {

// Makes createImageList callable from a test, so the list of placed objects can be looked at
// without writing a medium.
class OpenRiverCreater : public rules_river_100::ImageCreater {
public:
    OpenRiverCreater() : ImageCreater(rules_river_100::Rule::getInstance()) {}
    using ImageCreater::createImageList;
};

// Gives the tests two views of the image: settings for a full run that writes to disk, and the
// bare list of objects the creater would place.
class RiverImage : public RiverFixture {
protected:
    // The default of 650 * 1024 * 1024 = 681574400 bytes leaves the small test files on one
    // medium; the medium-break test passes 1024 instead.
    IMAGE_INFO kindImage(std::int64_t mediaSize = 650LL * 1024 * 1024)
    {
        IMAGE_INFO image = imageInfo();
        image.specIDs = {1001, 2000, 6000, KASEN_FOLDER};
        image.mediaSize = mediaSize;
        return image;
    }
    std::vector<std::string> placed()
    {
        OpenRiverCreater creater;
        std::list<IPelna*> objects;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(creater.createImageList(objects));
        std::vector<std::string> out;
        for (IPelna* object : objects)
            out.push_back(std::to_string(object->getType().pelnaID) + " " + object->getName());
        return out;
    }
};

// Runs the same project twice: first with a result that has no file, which must stop the image,
// then with that result removed.
TEST_F(RiverImage, theImageHoldsAValidKasenXmlAndEachFileAtItsSubFolder)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    IPelna* work = addResult(first(WORK_JUDAN), "観測手簿");
    IPelna* data = addResult(first(DATA_SUIHYO), "成果表");
    ASSERT_TRUE(work && data);
    ASSERT_NE(addFile(work, "w1.pdf"), nullptr);
    ASSERT_NE(addFile(work, "w2.pdf"), nullptr);
    ASSERT_NE(addFile(data, "d1.pdf"), nullptr);
    // A result without files stops the image, naming it, until it is removed.
    IPelna* empty = addResult(first(DATA_JUDAN), "縦断面図");
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(locateEntries());

    IMAGE_INFO image = kindImage();
    ImageResultList written;
    {
        // The inner block ends this scripted box before the second run sets up its own, so each
        // run's messages are looked at apart.
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(ImageOperator(controltest::PRODUCT).createImage(&image, written));
        ASSERT_FALSE(boxes.shown().empty());
        // rfind with start 0 can match only at the beginning, which makes this a prefix test; the
        // text after the first sentence is left open.
        EXPECT_EQ(boxes.shown().front().text.rfind("成果「縦断面図」にファイルが登録されていません。", 0), 0u)
            << boxes.shown().front().text;
        // The refusal must come before the management file is written.
        EXPECT_FALSE(fs::exists(root / "out" / "DISK01" / "SURVEY" / "KASEN" / "KASEN.XML"));
    }
    ASSERT_TRUE(run(24684, empty));
    written.clear();
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(controltest::PRODUCT).createImage(&image, written));
    const fs::path kasen = root / "out" / "DISK01" / "SURVEY" / "KASEN";
    for (const char* name : {"KASEN.XML", "KASEN01.DTD", "KASEN01.XSL"})
        EXPECT_TRUE(fs::exists(kasen / name)) << name;
    // A non-zero status also comes when the folder is missing or xmllint is not installed. Its own
    // messages are dropped, so a failure prints the XML instead.
    const std::string command = "cd '" + kasen.string() + "' && xmllint --noout --valid KASEN.XML 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << reporttest::readFile(kasen / "KASEN.XML");

    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load((kasen / "KASEN.XML").string(), false));
    EXPECT_EQ(document->getDocument().getDocumentElement().getAttribute("DTD_version"), "1.0");
    // Two entries remain, one of WORK and one of DATA, since the result without files was removed.
    EXPECT_EQ(document->getDocument().getElementsByTagName("測量成果情報").getLength(), 2);
    // Both results hold their subdivision under this name in the project, but that value is not
    // delivered.
    EXPECT_EQ(document->getDocument().getElementsByTagName("測量細区分情報").getLength(), 0);
    std::list<std::string> names;
    document->getXmlData("測量成果ファイル名", names);
    // W or D stands for the folder, the second letter for the class and the third for the
    // subdivision: a file in WORK/JUDAN_A is W, B, A and 001, one in DATA/SUIHYO_A is D, A, A and
    // 001.
    EXPECT_EQ(names, (std::list<std::string>{"WBA001.PDF", "WBA002.PDF", "DAA001.PDF"}));
    for (const char* file : {"WORK/JUDAN_A/WBA001.PDF", "WORK/JUDAN_A/WBA002.PDF", "DATA/SUIHYO_A/DAA001.PDF"})
        EXPECT_TRUE(fs::exists(kasen / file)) << file;
    // The WORK sub-folder of SUIHYO_A goes on the medium for its DATA twin's file.
    EXPECT_TRUE(fs::is_directory(kasen / "WORK" / "SUIHYO_A"));
    // The subdivision made this folder in the project too, but with its only result removed it has
    // no file to deliver.
    EXPECT_FALSE(fs::exists(kasen / "DATA" / "JUDAN_A"));
}

TEST_F(RiverImage, aResultFileDeletedAfterRegistrationEndsTheImageWithoutAQuestion)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    IPelna* work = addResult(first(WORK_SUIHYO), "観測手簿");
    ASSERT_NE(work, nullptr);
    IPelna* file = addFile(work, "gone.pdf");
    ASSERT_NE(file, nullptr);
    // Deletes what the REALFILE role points to while the registration stays, so the project still
    // counts on the file.
    fs::remove(dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath());
    IMAGE_INFO image = kindImage();
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(ImageOperator(controltest::PRODUCT).createImage(&image, written));
    EXPECT_TRUE(boxes.shown().empty());
    // The image must end before any WORK folder is made, not merely before the missing file's
    // turn.
    EXPECT_FALSE(fs::exists(root / "out" / "DISK01" / "SURVEY" / "KASEN" / "WORK"));
}

TEST_F(RiverImage, aKindWithoutResultFilesPlacesItsFoldersButNoManagementFile)
{
    ASSERT_NE(addSubdivision("深浅測量A"), nullptr);
    // The sub-folders SINSEN_A exist in the project but are not listed, and neither is the
    // management file, type 6121.
    EXPECT_EQ(placed(), (std::vector<std::string>{"6073 KASEN", "6074 WORK", "6076 DATA", "6078 OTHRS"}));
}

// Drives the creater directly, as only the order of the list matters and no medium has to be
// written.
TEST_F(RiverImage, aMediumBreakInDataRepeatsTheKindDataAndTheFilesSubFolder)
{
    ASSERT_NE(addSubdivision("法線測量A"), nullptr);
    IPelna* data = addResult(first(6151), "法線図");
    ASSERT_NE(data, nullptr);
    IPelna* file = addFile(data, "big.pdf");
    ASSERT_NE(file, nullptr);
    rules_river_100::Rule* rule = rules_river_100::Rule::getInstance();
    std::unique_ptr<IImageCreater> creater(rule->createImageCreater());
    ImageList list;
    IMAGE_INFO image = kindImage(1024);
    // With a rest of 0 nothing more fits on the current medium, so the file has to open a new one.
    std::int64_t rest = 0;
    ASSERT_TRUE(creater->setImageData(list, 1024, rest, &image));
    std::vector<std::string> types;
    // An item without an object is a marker, told apart by its kind. The others are reduced to
    // their type numbers.
    for (const auto& [object, kind] : list)
        types.push_back(object ? std::to_string(object->getType().pelnaID) : kind == NEW_MEDIUM ? "break" : "other");
    // After the break come KASEN, DATA, the HOSEN sub-folder and the file, 6151 + 2 = 6153. WORK,
    // 6074, is not repeated because the file does not lie below it.
    const std::vector<std::string> opening = {"break", "6073", "6076", "6151", "6153"};
    // search wants these five in a row but accepts them anywhere, so what is placed before the
    // break is left open.
    EXPECT_NE(std::search(types.begin(), types.end(), opening.begin(), opening.end()), types.end())
        << ::testing::PrintToString(types);
}

}  // namespace
