// The DRAWING 3.00 section of the project file: what it holds and in which order, which added
// drawing types of the user's master go with it, and reading the file back into the project.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "drawing300fixture.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_drawing_300/assistfilecreater.h"
#include "rules/rules_drawing_300/assistfilereader.h"
#include "rules/rules_drawing_300/imagereader.h"
#include "rules/rules_drawing_300/rule.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace drawingtest;
using namespace drawing300test;

namespace {

constexpr unsigned ADDED_TYPES = 84;

using pelnatest::readFile;

// Reads the first element of that name at any depth. A missing element and an empty one both give
// an empty string, so a test that must tell them apart has to count the elements itself.
std::string textOf(XcsXmlNode parent, const char* name)
{
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
        return std::string();
    return found.item(0).getFirstChild().getValue();
}

// Sets up a project with one drawing directly in the drawing folder, one in the sub-folder ROAD01,
// and a common record that lists added work type 100 and that sub-folder. The expectations of the
// tests below rest on these values.
class Drawing300Project : public Drawing300Fixture {
protected:
    void SetUp() override
    {
        Drawing300Fixture::SetUp();
        atTop = registerDrawing("a.P21");
        road = addSubfolder("ROAD01");
        inRoad = registerInto(road, "b.P21");
        // A fatal failure here ends SetUp, and the test body is then not run, so the null pointers
        // are never used.
        ASSERT_TRUE(atTop && inRoad);
        fill300(atTop, "PL", "1");
        fill300(inRoad, "ST", "2", "ROAD01");
        PelnaXmlData& common = recordOf(first(DRAWING_XML));
        common.setData("追加対象工種-名称", "100");
        common.setData("追加対象工種-数値", "100");
        common.setData("追加対象工種-概要", "道路網計画");
        common.setData("追加サブフォルダ名称", "ROAD01");
        common.setData("追加サブフォルダ名称の概要", "1工区");
    }

    // Gives a fresh operator on the master of added drawing types. Callers must run initData
    // before they read or append.
    std::unique_ptr<CommonMasterOperator> addedTypes(bool editable)
    {
        return std::make_unique<CommonMasterOperator>(
            CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, ADDED_TYPES}), editable);
    }

    // The display text and the condition are derived from the abbreviation: Z1 gives 追加Z1 and Z1.
    // The section test expects these derived values in the project file.
    void addType(const char* target, const char* abbreviation)
    {
        std::unique_ptr<CommonMasterOperator> master = addedTypes(true);
        ASSERT_TRUE(master->initData());
        MasterData entry = master->appendData();
        ASSERT_FALSE(entry.isNull());
        entry.setParam(CommonMasterOperator::PRT_TARGET, std::string(target));
        entry.setParam(CommonMasterOperator::PRT_DATA, std::string(abbreviation));
        entry.setParam(CommonMasterOperator::PRT_DISP, std::string("追加") + abbreviation);
        entry.setParam(CommonMasterOperator::PRT_CONDITION, std::string(abbreviation));
    }

    std::vector<std::string> typesOf(const std::string& target)
    {
        // Opened without editing, as this only reads. The check is an EXPECT because a function
        // that returns a value cannot use ASSERT.
        std::unique_ptr<CommonMasterOperator> master = addedTypes(false);
        EXPECT_TRUE(master->initData());
        std::vector<MasterData> entries;
        master->getData(entries, target, "");
        std::vector<std::string> found;
        for (const MasterData& entry : entries)
            found.push_back(entry.getParam(CommonMasterOperator::PRT_DATA).toString());
        return found;
    }

    IPelna* atTop = nullptr;
    IPelna* road = nullptr;
    IPelna* inRoad = nullptr;
};

TEST_F(Drawing300Project, theUsersAddedTypesGoWithTheProjectForItsOwnAndTheStandardWorkTypes)
{
    rules_drawing_300::AssistFileCreater creater(rules_drawing_300::Rule::getInstance());
    IPelna* management = first(DRAWING_XML);
    struct Case {
        const char* target;
        bool kept;
    };
    // 001 to 099 stand for the standard work types, and 100 passes because SetUp added it to the
    // project, while 101 is unknown there. The one-character "1" is refused, but " 12" and "07x",
    // with three characters each, are accepted.
    const Case cases[] = {
        {"001", true}, {"035", true}, {"099", true}, {"100", true},  {"000", false},
        {"101", false}, {"1", false}, {" 12", true}, {"07x", true}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(creater.IsRegister(c.target, management), c.kept) << "'" << c.target << "'";
    // A project without added work types keeps every added type of the master.
    XcsXmlNodeList names = recordOf(management).getXmlDocument()->getDocument().getElementsByTagName("追加対象工種-名称");
    // Only the name element is taken out; the number 100 stays in the record. That 101 is accepted
    // afterwards shows that the presence of a name decides whether the project counts as having
    // added work types. An empty target is refused either way.
    ASSERT_EQ(names.getLength(), 1);
    names.item(0).getParentNode().removeChild(names.item(0));
    EXPECT_TRUE(creater.IsRegister("101", management));
    EXPECT_FALSE(creater.IsRegister("", management));
}

TEST_F(Drawing300Project, theSectionHoldsTheRecordsBeforeTheMakerTagThenTheAddedTypesItKeeps)
{
    // Three types for three outcomes: 001 is a standard work type, 100 is the project's own, and
    // 101 belongs to neither and must be missing from the section.
    addType("001", "Z1");
    addType("100", "Z2");
    addType("101", "Z3");
    recordOf(first(DRAWING_XML)).setData("ソフトメーカ用TAG", "T1");
    rules_drawing_300::AssistFileCreater creater(rules_drawing_300::Rule::getInstance());
    XcsXmlNode section = creater.action({first(DRAWING_XML), atTop, inRoad}, 0);
    ASSERT_FALSE(section.isNull());
    // For an element, getValue gives the tag name; for a text node, as in textOf, it gives the
    // text.
    EXPECT_EQ(section.getValue(), "drawingdata");
    EXPECT_EQ(section.getAttribute("DTD_version"), "03");
    std::vector<std::string> order;
    // Walks direct children only and skips nodes that are not elements, so whitespace between the
    // tags does not disturb the order being compared.
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            order.push_back(child.getValue());
    EXPECT_EQ(order, (std::vector<std::string>{"共通情報", "図面情報", "図面情報", "ソフトメーカ用TAG", "追加図面情報"}));
    XcsXmlNodeList records = section.getElementsByTagName("図面情報");
    ASSERT_EQ(records.getLength(), 2);
    // The second record is inRoad, matching its place in the list passed to action.
    EXPECT_EQ(textOf(records.item(1), "格納サブフォルダ"), "ROAD01");
    EXPECT_EQ(textOf(records.item(1), "図面種類"), "ST") << "the project file keeps what delivery leaves out";
    EXPECT_EQ(textOf(section, "追加対象工種-名称"), "100");
    XcsXmlNodeList items = section.getElementsByTagName("masteritem");
    std::vector<std::string> kept;
    // Joins the four fields of each item with slashes, so that a single comparison covers the
    // values, their order and the absence of Z3.
    for (int i = 0; i < items.getLength(); ++i)
        kept.push_back(textOf(items.item(i), "対象") + "/" + textOf(items.item(i), "データ") + "/" +
                       textOf(items.item(i), "表示") + "/" + textOf(items.item(i), "条件"));
    EXPECT_EQ(kept, (std::vector<std::string>{"001/Z1/追加Z1/Z1", "100/Z2/追加Z2/Z2"}));
}

// Saves the project, changes it, and reads the file back. Drawing records must return to their
// saved values, whereas the common record keeps its changes and gains just the sub-folder entry it
// no longer has.
TEST_F(Drawing300Project, theProjectFileReadsBackIntoTheProjectWithoutDoublingAnything)
{
    addType("100", "Z2");
    recordOf(inRoad).setData("縮尺", "1:500");
    const fs::path file = root / "project.qds";
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(file.string()));
    const std::string text = readFile(file);
    ASSERT_NE(text.find("drawingdata"), std::string::npos);

    // The values change after saving; reading the file puts the saved ones back, while the
    // common information gains only the entries it lacks.
    recordOf(atTop).setData("図面名", "変更");
    recordOf(inRoad).setData("縮尺", "1:1");
    PelnaXmlData& common = recordOf(first(DRAWING_XML));
    // Renaming the entry to ROAD09 makes the saved ROAD01 unknown to the record. Reading must
    // therefore add ROAD01 at index 1 and leave index 0 with its changed name and summary.
    common.setData("追加サブフォルダ名称", "ROAD09");
    common.setData("追加サブフォルダ名称の概要", "変更");
    // The number 100 is left alone, so the saved work type still matches. Its changed summary must
    // survive the reading, which shows that a match is not overwritten.
    common.setData("追加対象工種-概要", "変更");
    const std::string savedName = recordOf(inRoad).getData("図面名");
    pelna::ScriptedMessageBox boxes;
    rules_drawing_300::ImageReader reader(rules_drawing_300::Rule::getInstance());
    READIMAGE_INFO info;
    info.flag = true;
    ASSERT_TRUE(reader.readImageAssistFile(file.string(), &info));
    EXPECT_EQ(recordOf(atTop).getData("図面名"), "平面図");
    EXPECT_EQ(recordOf(inRoad).getData("図面名"), savedName);
    // The scale was 1:500 when saved and 1:1 before reading, so this value can only come from the
    // file.
    EXPECT_EQ(recordOf(inRoad).getData("縮尺"), "1:500");
    EXPECT_EQ(common.getData("サブフォルダ", 0, "追加サブフォルダ名称"), "ROAD09");
    EXPECT_EQ(common.getData("サブフォルダ", 0, "追加サブフォルダ名称の概要"), "変更");
    EXPECT_EQ(common.getData("サブフォルダ", 1, "追加サブフォルダ名称"), "ROAD01");
    EXPECT_EQ(common.getData("サブフォルダ", 1, "追加サブフォルダ名称の概要"), "1工区");
    std::list<std::string> works;
    common.getData("追加対象工種-数値", works);
    EXPECT_EQ(works, (std::list<std::string>{"100"})) << "a known added work type is not added again";
    EXPECT_EQ(common.getData("追加対象工種-概要"), "変更");
    EXPECT_EQ(all(DRAWING_FILE).size(), 2u) << "the drawings of the project are found, not registered again";
    // The tree still holds ROAD01, although the record had lost its name, so no second folder may
    // appear.
    EXPECT_EQ(all(SUBFOLDER).size(), 1u);
    EXPECT_EQ(typesOf("100"), (std::vector<std::string>{"Z2"})) << "a known added type is not added again";

    // A project file whose section belongs to another folder type is no drawing section.
    struct Case {
        const char* pelnaId;
        bool read;
    };
    // "03000" is accepted like "3000", so a leading zero does not matter, while a neighbouring
    // number and an empty id are refused.
    const Case cases[] = {{"3000", true}, {"03000", true}, {"2000", false}, {"3001", false}, {"", false}};
    const std::string mark = "pelnaid=\"3000\"";
    const std::size_t at = text.find(mark);
    ASSERT_NE(at, std::string::npos) << text.substr(0, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("pelnaid '") + c.pelnaId + "'");
        // Each case starts from the saved text again, because the position found above fits only
        // the unchanged text.
        std::string changed = text;
        changed.replace(at, mark.size(), std::string("pelnaid=\"") + c.pelnaId + "\"");
        const fs::path copy = root / (std::string("p") + c.pelnaId + ".qds");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the reader opens it.
        std::ofstream(copy, std::ios::binary) << changed;
        EXPECT_EQ(reader.readImageAssistFile(copy.string(), &info), c.read);
    }
}

class Drawing300Taking : public Drawing300Project {
protected:
    // The project's own section saved, then taken over in that mode.
    std::vector<std::string> takeOver(int mode)
    {
        // The order matters: the section is saved and loaded first, and edits then changes the
        // project, so that the file and the project differ when the section is taken over.
        const fs::path file = root / "taken.qds";
        EXPECT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(file.string()));
        holder.reset(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(holder->load(file.string(), false));
        XcsXmlNodeList items = holder->getDocument().getElementsByTagName("pelnaitem");
        XcsXmlNode item;
        // Picks the drawing section by its exact id. If none matches, the node stays null and the
        // check after the loop reports it.
        for (int i = 0; i < items.getLength(); ++i)
            if (items.item(i).getAttribute("pelnaid") == "3000")
                item = items.item(i);
        EXPECT_FALSE(item.isNull());
        edits();
        rules_drawing_300::AssistFileReader reader(rules_drawing_300::Rule::getInstance());
        EXPECT_TRUE(reader.actionTaking(item, mode));
        std::vector<std::string> out;
        // The log belongs to the fixture and is not cleared here, so a second call in one test
        // would also return the entries of the first.
        for (const designtest::LogEntry& entry : window.log)
            out.push_back(entry.title + ": " + entry.content);
        return out;
    }

    // What changes in the project after the section was saved.
    void edits()
    {
        // One changed title is the single difference between the project and the saved section,
        // which accounts for exactly one overwriting entry in the log.
        recordOf(atTop).setData("図面名", "変更");
    }

    // The log entries go to the application's main window.
    CWinApp app;
    // Declared after the application object, so it is constructed after it and destroyed before
    // it.
    designtest::RecordingMainWindow window;
    // Kept as a member so that the loaded document outlives takeOver, whose item node comes from
    // it.
    std::unique_ptr<XcsXmlDOMDocument> holder;
};

// The log's texts are the framework's string table, not loaded here: the entries are counted.
TEST_F(Drawing300Taking, takingOverTheProjectsOwnSectionFindsEverythingAndLogsEachFinding)
{
    // the sub-folder and both drawings already there, the drawing title overwritten
    EXPECT_EQ(takeOver(0).size(), 4u);
    // The counts are those of SetUp, so the entries found were matched and not registered a second
    // time.
    EXPECT_EQ(all(DRAWING_FILE).size(), 2u);
    EXPECT_EQ(all(SUBFOLDER).size(), 1u);
    EXPECT_EQ(recordOf(atTop).getData("図面名"), "平面図");
}

TEST_F(Drawing300Taking, takingOverWithoutOverwritingKeepsTheDrawingsValues)
{
    // Mode 1 logs the sub-folder and the two drawings as found, but has no overwriting entry,
    // hence three and not the four of mode 0.
    EXPECT_EQ(takeOver(1).size(), 3u);
    EXPECT_EQ(all(DRAWING_FILE).size(), 2u);
    EXPECT_EQ(recordOf(atTop).getData("図面名"), "変更");
}

}  // namespace
