// The 1.00 control-point management file in the image: result details without files leave it,
// the count of result kinds follows, and the written file is valid against KITEN01.DTD.

#include <gtest/gtest.h>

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
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_control_100/rule.h"
#include "rules/rules_control_110/tests/controlfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace controltest;

namespace {

// The kind operators of 1.00 are hidden in their module: the test takes the rule's creater.
std::unique_ptr<IImageCreater> creater100()
{
    // The created object belongs to the caller, so it goes straight into a unique_ptr and is freed
    // when the test ends.
    return std::unique_ptr<IImageCreater>(rules_control_100::Rule::getInstance()->createImageCreater());
}

class Control100Image : public ControlFixture {
protected:
    Control100Image() : ControlFixture("DEF_2002_7") {}
};

// Details counted with files are kept and counted; a detail whose count is 0 or empty is never
// left out of KITEN.XML without a word: the image stops, naming each such result.
TEST_F(Control100Image, detailsWithoutFilesRefuseTheImageNamingThemAndTheKindCountFollowsTheRest)
{
    // The count takes three forms: a null pointer leaves the count element out, an empty string
    // writes the element without text, and other texts are written as its value. So "d" has no
    // count element at all, while "c" has an empty one.
    const auto detail = [](const char* name, const char* count) {
        return std::string("<測量成果詳細情報><測量成果名称>") + name + "</測量成果名称>" +
               (count ? (*count ? std::string("<測量成果ファイル数>") + count + "</測量成果ファイル数>"
                                : std::string("<測量成果ファイル数/>"))
                      : std::string()) +
               "</測量成果詳細情報>";
    };
    // One input with its outcome: kept lists the result names still in the document after the
    // call, in order, and said is the text of the one box expected when the image is refused.
    struct DetailsCase {
        const char* name;
        std::string details;
        bool made;
        std::list<std::string> kept;
        std::string said;
    };
    // The first case mixes a count of 2 with a missing count element, and both details pass. The
    // second adds "0" and an empty count, and the message must name exactly those two.
    const std::vector<DetailsCase> cases = {
        {"every detail counted with files", detail("a", "2") + detail("d", nullptr), true, {"a", "d"}, ""},
        {"counts of 0 and empty", detail("a", "2") + detail("b", "0") + detail("c", "") + detail("d", nullptr), false,
         {"a", "b", "c", "d"},
         "成果「b」「c」にファイルが登録されていません。ファイルのない成果は管理ファイル「KITEN.XML」に書けないため、"
         "イメージの作成が出来ません。\n成果にファイルを登録するか、成果を削除してください。"},
    };
    for (const DetailsCase& c : cases) {
        // The kind count is written as 3 in both inputs. In the accepted case two details remain,
        // so the 2 expected later can only come from a recount. The empty subdivision element is
        // there to see it dropped.
        reporttest::writeFile(root / "in.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KITEN DTD_version=\"1.0\">"
                                               "<測量成果情報><測量成果種類数>3</測量成果種類数>" +
                                                   c.details + "</測量成果情報><測量細区分情報/></KITEN>\n");
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(document->load((root / "in.xml").string(), false)) << c.name;
        std::unique_ptr<IImageCreater> creater = creater100();
        ASSERT_NE(creater, nullptr);
        // Set up before the creater is called, so that a box opened during the call is found in
        // shown().
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(creater->createXMLData(document.get()), c.made) << c.name;
        std::list<std::string> names;
        document->getXmlData("測量成果名称", names);
        // A refusal must leave the document's details as they were: the second case still expects
        // all four names, including the two that caused it.
        EXPECT_EQ(names, c.kept) << c.name << ": an entry without the count element stays";
        if (c.made) {
            EXPECT_TRUE(boxes.shown().empty()) << c.name;
            std::list<std::string> count;
            document->getXmlData("測量成果種類数", count);
            EXPECT_EQ(count, (std::list<std::string>{"2"})) << c.name;
            // The subdivision element was written without content, and the finished document may
            // not hold it any more.
            EXPECT_EQ(document->getDocument().getElementsByTagName("測量細区分情報").getLength(), 0) << c.name;
            continue;
        }
        // Only refused cases get here, as the accepted ones have continued above. One box is
        // expected for both faulty results together, not one for each.
        ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown().front().text, c.said) << c.name;
        EXPECT_EQ(boxes.shown().front().caption, "Pelnaアシスト") << c.name;
    }
}

TEST_F(Control100Image, aKindWithoutFilesPlacesOnlyItsFolder)
{
    ASSERT_NE(addEntry(), nullptr);
    std::unique_ptr<IImageCreater> creater = creater100();
    IMAGE_INFO image = imageInfo();
    ImageList list;
    std::int64_t rest = 1000;
    // The entry has no result and so no file, which leaves the kind's own folder as the single
    // item of the list.
    ASSERT_TRUE(creater->setImageData(list, 1000, rest, &image));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().first->getType().pelnaID, KITEN_FOLDER);
}

TEST_F(Control100Image, theWrittenKitenXmlIsValidAndHoldsTheFiles)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    IPelna* result = addResult(first(WORK_SUB), "観測手簿");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(edit(result, vanto::DesignCommonFunction::getXMLSpecialElement(result, 1089), "観測手簿"));
    ASSERT_NE(addFile(result, "w1.pdf"), nullptr);
    ASSERT_NE(addFile(result, "w2.pdf"), nullptr);
    // A new entry may have no area number yet; this fills element 1076 from a location record
    // before the image is written.
    ASSERT_TRUE(locateEntries());

    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 2000, 6000, KITEN_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    const bool made = ImageOperator(PRODUCT).createImage(&image, written);
    // The boxes are reported before the assertion on the result, because that assertion ends the
    // test and the reason for a refused image would be lost.
    for (const auto& box : boxes.shown())
        ADD_FAILURE() << box.text;
    ASSERT_TRUE(made);
    const fs::path kiten = root / "out" / "DISK01" / "SURVEY" / "KITEN";
    ASSERT_TRUE(fs::exists(kiten / "KITEN.XML"));
    // Run from inside the folder, so that a DTD named relative to KITEN.XML is found there. With
    // the output suppressed, the exit status alone tells the result, and 0 means valid.
    const std::string command = "cd '" + kiten.string() + "' && xmllint --noout --valid KITEN.XML 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << reporttest::readFile(kiten / "KITEN.XML");
    // Each comparison adds 0 or 1. The extension is compared in upper case although the sources
    // were w1.pdf and w2.pdf, so only files under their delivery names are counted.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kiten))
        files += entry.path().extension() == ".PDF";
    EXPECT_EQ(files, 2u);
}

}  // namespace
