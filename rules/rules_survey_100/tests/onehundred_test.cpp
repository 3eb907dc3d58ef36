// A SURVEY 1.00 project built from the shipped master set: the management record counts its
// location records as they come and go (undo included), and the project-file section holds them
// inside their container, valid against SURV01.DTD and read back into the same records.

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_survey_100/assistfilecreater.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/sequenceoperator.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_100/tests/testids.h"
#include "surveyfixture.h"

using namespace brisco;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_FOLDER;
using rules_survey_100::SURVEY_XML;
using surveytest::PRODUCT;

namespace {

using survey100test::VIRTUAL_REGISTER;
constexpr unsigned FILE_REMOVE = 24684;
using Texts = std::vector<std::string>;

// Fixture for a project whose SURVEY folder follows the 1.00 guideline. The tests change the
// project through commands, then read the management record and the location records, and use the
// command stack to step back and forth.
class SurveyOneHundred : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        // Has to be set before the base set-up, which builds the project from it.
        moreGuidelines = {{SURVEY_FOLDER, "DEF_2002_7"}};
        SurveyFixture::SetUp();
        ASSERT_NE(first(SURVEY_FOLDER), nullptr);
        // The manager is looked up per product; the cast gives null if it isn't a command manager,
        // and the assert then stops the test.
        stack = dynamic_cast<veltro::CommandManager*>(
            CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
        ASSERT_NE(stack, nullptr);
    }

    // For commands that need no parameter beyond their target's id.
    bool run(unsigned command, unsigned target)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, command, 1});
        bag->setTarget(new unsigned(target));
        return veltro::processCommandWithParameter(command, bag);
    }
    // A location record registered under its area's name, which its name element takes.
    bool addArea(const std::string& name)
    {
        // Like run(), but with the area's name as "Rename" parameter.
        auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
        bag->setTarget(new unsigned(first(SURVEY_FOLDER)->getID()));
        bag->setParameter("Rename", new std::string(name), nullptr);
        if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
            return false;
        // The record just registered is taken to be the last one in the list.
        PelnaXmlData& record = reporttest::recordOf(all(LOCATION_RECORD).back());
        // These values are written straight into the record, not by a command. They add no step to
        // the undo stack, so one undo takes back a whole addArea, as the count test relies on.
        for (const auto& [element, value] : std::vector<std::pair<std::string, std::string>>{
                 {"西側境界座標経度", "1393000"}, {"東側境界座標経度", "1394500"},
                 {"北側境界座標緯度", "0354500"}, {"南側境界座標緯度", "0353000"}})
            record.setData(element, value);
        return true;
    }
    // The count is text: "2" after two registrations, but "" and not "0" in a project that never
    // had one.
    std::string count() { return reporttest::recordOf(first(SURVEY_XML)).getData("測量区域数"); }
    // The number each location record carries, in the order of the records.
    Texts numbers()
    {
        Texts found;
        for (IPelna* record : all(LOCATION_RECORD))
            found.push_back(reporttest::recordOf(record).getData("測量区域番号"));
        return found;
    }

    // The SURVEY folder's objects with every element of their records, in tree order.
    Texts surveyState()
    {
        // Snapshot for comparing states before and after undo and redo. Object ids are part of it,
        // so an undo or redo that brought back an equal record under another id would show as a
        // difference. Management records are written out with all their elements, location records
        // with id, name and number only.
        Texts lines;
        for (IPelna* object : all(SURVEY_XML)) {
            std::string line = std::to_string(object->getID()) + " " + object->getName();
            for (const auto& element : reporttest::recordOf(object).getXmlDocument()->listElements())
                line += " <" + element.name + ">" + element.text;
            lines.push_back(line);
        }
        for (IPelna* object : all(LOCATION_RECORD))
            lines.push_back(std::to_string(object->getID()) + " " + object->getName() + " " + reporttest::recordOf(object).getData("測量区域番号"));
        return lines;
    }

    veltro::CommandManager* stack = nullptr;
};

TEST_F(SurveyOneHundred, theManagementRecordCountsTheLocationRecordsThroughRegistrationRemovalAndUndo)
{
    ASSERT_TRUE(addArea("本町"));
    ASSERT_TRUE(addArea("新町"));
    EXPECT_EQ(numbers(), (Texts{"1", "2"}));
    EXPECT_EQ(count(), "2");
    // Removing the first record renumbers the one that stays: 新町 goes from "2" to "1", and the
    // count follows.
    ASSERT_TRUE(run(FILE_REMOVE, all(LOCATION_RECORD).front()->getID()));
    EXPECT_EQ(numbers(), (Texts{"1"}));
    EXPECT_EQ(count(), "1");
    // A single undo restores the removed record, both numbers and the count, so the follow-up
    // changes belong to the removal's own step.
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(numbers(), (Texts{"1", "2"}));
    EXPECT_EQ(count(), "2");
    // The second undo takes back the registration of 新町, leaving one record.
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(count(), "1");
}

// Counts that were empty stay empty when the registration that filled them is undone, and its
// redo fills them again.
TEST_F(SurveyOneHundred, undoingTheFirstRegistrationLeavesTheEmptyCountsEmpty)
{
    ASSERT_EQ(count(), "");
    // Taken while the count is still empty, so the comparison below tells an element put back to
    // empty from one set to "0".
    const Texts before = surveyState();
    ASSERT_TRUE(run(VIRTUAL_REGISTER, first(SURVEY_FOLDER)->getID()));
    ASSERT_TRUE(run(VIRTUAL_REGISTER, first(SURVEY_FOLDER)->getID()));
    EXPECT_EQ(count(), "2");
    const Texts after = surveyState();
    // The second round starts from a redone state, not from a freshly run command, which shows
    // that redo leaves the stack fit for another undo. Two registrations take two undos and two
    // redos.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(stack->undo());
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(surveyState(), before) << round;
        ASSERT_TRUE(stack->redo());
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(surveyState(), after) << round;
    }
}

TEST_F(SurveyOneHundred, theSectionHoldsTheRecordsInTheirContainerValidAgainstItsDtdAndReadsBack)
{
    ASSERT_TRUE(addArea("本町"));
    ASSERT_TRUE(addArea("新町"));
    // Set by hand, as nothing before it in this test gives the management record a guideline.
    reporttest::recordOf(first(SURVEY_XML)).setData("適用要領基準", "土木200207-01");
    IRule* rule = rules_survey_100::Rule::getInstance();
    std::list<IPelna*> objects;
    // The sequence operator chooses and orders the objects, and the creater turns that list into
    // the section.
    rules_survey_100::SequenceOperator(rule).getSequenceList(objects);
    XcsXmlNode section = rules_survey_100::AssistFileCreater(rule).action(objects, SURVEY_FOLDER);
    EXPECT_EQ(section.getAttribute("DTD_version"), "1.0");

    // As the image delivers it.
    std::unique_ptr<XcsXmlDOMDocument> file(XmlDocumentFactory::createDocument());
    // The section's owner document becomes the file's document, so createXMLData works on the very
    // nodes just created.
    file->setDocument(section.getOwner());
    rules_survey_100::ImageCreater creater(rule);
    ASSERT_TRUE(creater.createXMLData(file.get()));
    const std::filesystem::path folder = root / "image";
    std::filesystem::create_directories(folder);
    // The document type names the DTD by its bare file name, so a copy must lie beside SURVEY.XML
    // when the file is loaded again.
    std::filesystem::copy_file(userSet / "schema" / "SURVEY" / "V100" / "SURV01.DTD", folder / "SURV01.DTD");
    file->setDocType("SURV01.DTD", false);
    ASSERT_TRUE(file->save((folder / "SURVEY.XML").string(), true));
    // A second document loads the saved file, so the check covers what was written to disk, not
    // the nodes in memory.
    std::unique_ptr<XcsXmlDOMDocument> check(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    EXPECT_TRUE(check->load((folder / "SURVEY.XML").string(), errors, true)) << (errors.empty() ? "" : errors.front());
    // Validity alone wouldn't say where the records ended up; the parent of the first one must be
    // the container.
    const XcsXmlNode areas = check->getDocument().getDocumentElement().getElementsByTagName("測量区域情報").item(0);
    EXPECT_EQ(areas.getParentNode().getValue(), "場所情報");

    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    removeProject();
    AssistFileOperator reader(PRODUCT);
    // Same order as for any read back: open the project file, build an empty project, then read
    // the records into it.
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());
    EXPECT_EQ(numbers(), (Texts{"1", "2"}));
    Texts names;
    // The names tell that each record got its own data back in the old order; the numbers alone
    // would look the same if the two were swapped.
    for (IPelna* record : all(LOCATION_RECORD))
        names.push_back(reporttest::recordOf(record).getData("測量区域名"));
    EXPECT_EQ(names, (Texts{"本町", "新町"}));
    EXPECT_EQ(count(), "2");
}

}  // namespace
