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
#include "interfaces/designbase/designcommonfunction.h"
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
    return std::unique_ptr<IImageCreater>(rules_control_100::Rule::getInstance()->createImageCreater());
}

class Control100Image : public ControlFixture {
protected:
    Control100Image() : ControlFixture("DEF_2002_7") {}
};

TEST_F(Control100Image, detailsWithoutFilesLeaveAndTheKindCountIsRewrittenWithoutAMessage)
{
    reporttest::writeFile(root / "in.xml",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KITEN DTD_version=\"1.0\"><測量成果情報>"
                          "<測量成果種類数>3</測量成果種類数>"
                          "<測量成果詳細情報><測量成果名称>a</測量成果名称><測量成果ファイル数>2</測量成果ファイル数></測量成果詳細情報>"
                          "<測量成果詳細情報><測量成果名称>b</測量成果名称><測量成果ファイル数>0</測量成果ファイル数></測量成果詳細情報>"
                          "<測量成果詳細情報><測量成果名称>c</測量成果名称><測量成果ファイル数/></測量成果詳細情報>"
                          "<測量成果詳細情報><測量成果名称>d</測量成果名称></測量成果詳細情報>"
                          "</測量成果情報><測量細区分情報/></KITEN>\n");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load((root / "in.xml").string(), false));
    std::unique_ptr<IImageCreater> creater = creater100();
    ASSERT_NE(creater, nullptr);
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(creater->createXMLData(document.get()));
    EXPECT_TRUE(boxes.shown().empty());
    std::list<std::string> names;
    document->getXmlData("測量成果名称", names);
    EXPECT_EQ(names, (std::list<std::string>{"a", "d"})) << "an entry without the count element stays";
    std::list<std::string> count;
    document->getXmlData("測量成果種類数", count);
    EXPECT_EQ(count, (std::list<std::string>{"2"}));
    EXPECT_EQ(document->getDocument().getElementsByTagName("測量細区分情報").getLength(), 0);
}

TEST_F(Control100Image, aKindWithoutFilesPlacesOnlyItsFolder)
{
    ASSERT_NE(addEntry(), nullptr);
    std::unique_ptr<IImageCreater> creater = creater100();
    IMAGE_INFO image = imageInfo();
    ImageList list;
    std::int64_t rest = 1000;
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
    ASSERT_TRUE(locateEntries());

    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 2000, 6000, KITEN_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    const bool made = ImageOperator(PRODUCT).createImage(&image, written);
    for (const auto& box : boxes.shown())
        ADD_FAILURE() << box.text;
    ASSERT_TRUE(made);
    const fs::path kiten = root / "out" / "DISK01" / "SURVEY" / "KITEN";
    ASSERT_TRUE(fs::exists(kiten / "KITEN.XML"));
    const std::string command = "cd '" + kiten.string() + "' && xmllint --noout --valid KITEN.XML 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << reporttest::readFile(kiten / "KITEN.XML");
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kiten))
        files += entry.path().extension() == ".PDF";
    EXPECT_EQ(files, 2u);
}

}  // namespace
