// What the survey base does for the kind modules that derive from it, in a 1.00 project whose
// master set also knows a route folder and its result files: moving a record's folder along with
// it, clearing area references when a record goes, registering result files so that a project
// file brings them back, and refusing a rule that names no edition.

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logmanager.h"
#include "kindfixture.h"
#include "masterrows.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/sequenceoperator.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveyfilemover.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/skeleton/modulerule.h"

namespace fs = std::filesystem;
using namespace brisco;
using rules_survey_100::KITEN_INFO;
using rules_survey_100::LOCATION_RECORD;
using surveytest::PRODUCT;

namespace {

// Type ids that the tests pass to first(), all() and namesIn() and write into the master set; 6067
// and 6068 are known to this project only because prepareUserMasters adds them.
constexpr unsigned KITEN_FOLDER = 6004;
constexpr unsigned ROUTE_FOLDER = 6067;
constexpr unsigned ROUTE_FILE = 6068;
// Command ids. A command runs by putting a target id and named parameters into a CommandParameter
// and handing it to processCommandWithParameter, whose bool result the tests assert.
constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned FILE_REMOVE_BY_USER = 24684;
constexpr unsigned RELATE_OBJECTS = 32772;

// Fixture on the V100 schema folder. It extends the master set before the project is built, then
// drives registration, removal and relation through the same command path for every test, so that
// the rule's reactions to a command run too, not just a single method.
class KindServices100 : public surveytest::KindFixture {
protected:
    // The schema folder decides which element names the base fixture uses; with anything but
    // "V201" its cadastral() is false.
    KindServices100() : KindFixture("DEF_2002_7", "V100") {}

    // The route folder of the route kind, made with every new project, its result files, and
    // their container in the management record.
    void prepareUserMasters() override
    {
        // The base class makes its own master changes first; the route entries are then spliced
        // into the same set.
        KindFixture::prepareUserMasters();
        const fs::path survey = userSet / "schema" / "SURVEY";
        // The mark spans the line break between the entry's opening and its id, so it matches only
        // that exact layout. The folder has section 0, hence no schema, and is made with the
        // project, which lets first(ROUTE_FOLDER) find it right away. The file type uses its own
        // id as section and appears only on registration.
        surveytest::insertBefore(survey / "STRUCT.XML", "  ><pelna_object\n    ><pelnaID>6087<",
                                 surveytest::structEntry(ROUTE_FOLDER, ROLE_FOLDER | ROLE_REGULATIONFOLDER | ROLE_CANREGISTERFOLDER, "ROSEN",
                                                             0, 6000, true) +
                                     surveytest::structEntry(ROUTE_FILE, ROLE_REALFILE | ROLE_XMLDATA, "路線成果ファイル",
                                                             ROUTE_FILE, ROUTE_FOLDER));
        // schemaRow gives a row with a parent the data type 1, a text element. This row has the
        // parent "SURVEY" but is to hold other elements, so its type is changed to 0 by hand. A
        // failed find would make replace throw std::out_of_range.
        std::string container = surveytest::schemaRow("surv_rosen", "SURVEY", 6001, 0);
        const std::string text = "<データ型>1<";
        container.replace(container.find(text), text.size(), "<データ型>0<");
        const std::string file = "路線成果ファイル情報";
        // The container goes in ahead of the location rows, followed by the file record's root and
        // its three text elements. The folder element has special number 0, which schemaRow writes
        // as an empty tag, unlike the name (1) and the path (11).
        surveytest::insertBefore(survey / "V100" / "SCHEMAMST.XML", "  <項目>\n    <項目名>測量区域情報<",
                                 container + surveytest::schemaRow(file, "", ROUTE_FILE, 0) +
                                     surveytest::schemaRow("surv_rosenfilename", file, ROUTE_FILE, 1) +
                                     surveytest::schemaRow("surv_rosenfilepath", file, ROUTE_FILE, 11) +
                                     surveytest::schemaRow("surv_rosen_folder", file, ROUTE_FILE, 0));
    }

    // A file written into the source folder and registered into the folder (24682).
    bool registerFile(IPelna* folder, const std::string& name)
    {
        // The content is just the file's own name and a line break, even for a name ending in
        // .XML; the tests look at the record made for the file, not at what is inside it.
        const fs::path file = root / "source" / name;
        fs::create_directories(file.parent_path());
        reporttest::writeFile(file, name + "\n");
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        // The receiving folder travels as the command's target, by id; the file to register is the
        // "Path" parameter.
        bag->setTarget(new unsigned(folder->getID()));
        return veltro::processCommandWithParameter(FILE_REGISTER, bag);
    }

    bool removeByUser(IPelna* object)
    {
        // Works for records and areas alike, as the command gets nothing but the object's id.
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REMOVE_BY_USER, 1});
        bag->setTarget(new unsigned(object->getID()));
        return veltro::processCommandWithParameter(FILE_REMOVE_BY_USER, bag);
    }

    // As a project file's read relates them (32772).
    static bool relate(IPelna* record, IPelna* area)
    {
        // The area is the command's target and the record goes along as "ObjectID", the reverse of
        // this helper's argument order.
        auto* bag = new veltro::CommandParameter({PRODUCT, RELATE_OBJECTS, 1});
        bag->setTarget(new unsigned(area->getID()));
        bag->setParameter("ObjectID", new unsigned(record->getID()), nullptr);
        return veltro::processCommandWithParameter(RELATE_OBJECTS, bag);
    }

    // The program log's lines of XML updates that failed inside another command.
    static std::size_t failedXmlUpdates()
    {
        // Reads the whole log from its start on each call, so the result is a running total. A
        // test has to compare it with a count taken earlier instead of expecting 0. If the log
        // can't be opened, the loop doesn't run and the count is 0.
        std::ifstream log(brisco::fetchActiveManager<veltro::LogManager>(veltro::LogManager::MANAGER_ID)->getLogPath());
        std::size_t count = 0;
        // A line counts when it starts with the command's id and ends in '2'. The prefix is
        // compared first, so an empty line never reaches back().
        for (std::string line; std::getline(log, line);)
            count += line.rfind("0x00008003,", 0) == 0 && line.back() == '2';
        return count;
    }

    // Names of the direct children in sibling order, whatever their type; deeper levels are not
    // visited. The folder must already be in the tree, since its main tree reference is used
    // unchecked.
    static std::vector<std::string> namesBelow(IPelna* folder)
    {
        std::vector<std::string> names;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(child->getReference()->getName());
        return names;
    }
};

// Makes executeFolderMoveCmd callable from a test body. Both action methods just report success,
// which leaves the folder move as the one thing the probe is used for.
class FolderMoverProbe : public rules_survey_100::SurveyFileMover {
public:
    FolderMoverProbe() : SurveyFileMover(rules_survey_100::Rule::getInstance()) {}
    bool action(IPelna*, IPelna*) override { return true; }
    bool afterAction(IPelna*, IPelna*) override { return true; }
    using SurveyFileMover::executeFolderMoveCmd;
};

TEST_F(KindServices100, aRecordsFolderMovesWithItAndARecordRelatedToNothingMovesNothing)
{
    IPelna* survey = first(rules_survey_100::SURVEY_FOLDER);
    IPelna* north = addArea("北町");
    IPelna* south = addArea("南町");
    IPelna* k01 = addInfo(KITEN_FOLDER, "K01");
    IPelna* k02 = addInfo(KITEN_FOLDER, "K02");
    IPelna* k03 = addInfo(KITEN_FOLDER, "K03");
    ASSERT_TRUE(north && south && k01 && k02 && k03);
    // K01 belongs to the north area and K02 to the south one, while K03 stays unrelated on
    // purpose.
    ASSERT_TRUE(relate(k01, north));
    ASSERT_TRUE(relate(k02, south));
    const std::vector<std::string> before = namesBelow(survey);

    FolderMoverProbe mover;
    // K03 has no area to take along, so the call succeeds and changes neither the SURVEY folder's
    // order nor that of the records.
    EXPECT_TRUE(mover.executeFolderMoveCmd(k03, k01)) << "nothing to take along";
    EXPECT_EQ(namesBelow(survey), before);
    EXPECT_EQ(namesIn(KITEN_FOLDER), (std::vector<std::string>{"K01", "K02", "K03"}));

    // Moving K02 to K01 carries K02's area to K01's: the areas were north, south and are now
    // south, north.
    EXPECT_TRUE(mover.executeFolderMoveCmd(k02, k01));
    EXPECT_EQ(all(LOCATION_RECORD), (std::vector<IPelna*>{south, north}));
}

TEST_F(KindServices100, removingARecordClearsTheAreaReferenceOfWhatHasOneAndAsksNothingOfTheRest)
{
    IPelna* area = addArea("本町");
    // Both records name area "1" in their element and are also related to the area below, so
    // element and relation agree before anything is removed.
    IPelna* kept = addInfo(KITEN_FOLDER, "K01", {{"測量区域No", "1"}});
    IPelna* removed = addInfo(KITEN_FOLDER, "K02", {{"測量区域No", "1"}});
    ASSERT_TRUE(area && kept && removed);
    ASSERT_TRUE(relate(kept, area));
    ASSERT_TRUE(relate(removed, area));
    // Taken after the set-up, so that lines logged by the registrations don't count.
    const std::size_t failedBefore = failedXmlUpdates();

    // The location record has no area reference of its own.
    ASSERT_TRUE(removeByUser(removed));
    // Removing K02 must not attempt an update on the area, which would show as a new failed line;
    // K01 keeps its reference because its area still exists.
    EXPECT_EQ(failedXmlUpdates(), failedBefore);
    EXPECT_EQ(namesIn(KITEN_FOLDER), std::vector<std::string>{"K01"});
    EXPECT_EQ(reporttest::recordOf(kept).getData("測量区域No"), "1");

    // Now the area itself goes: the element of the record that remains is emptied, and again no
    // failed update is logged.
    ASSERT_TRUE(removeByUser(area));
    EXPECT_EQ(failedXmlUpdates(), failedBefore);
    EXPECT_EQ(reporttest::recordOf(kept).getData("測量区域No"), "") << "its area is gone";
}

TEST_F(KindServices100, aRouteResultFileNamesItsFolderSoThatTheProjectFileBringsItBack)
{
    IPelna* folder = first(ROUTE_FOLDER);
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(registerFile(folder, "R01.XML"));
    ASSERT_EQ(all(ROUTE_FILE).size(), 1u);
    PelnaXmlData& record = reporttest::recordOf(all(ROUTE_FILE).front());
    // The record stores the folder's path, not its id. That path is what can still lead to the
    // right folder after the project has been rebuilt.
    EXPECT_EQ(record.getData("surv_rosen_folder"), dynamic_cast<PelnaFolder&>(folder->getRole(ROLE_FOLDER)).getPath());
    EXPECT_EQ(record.getData("surv_rosenfilename"), "R01.XML");

    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    removeProject();
    AssistFileOperator reader(PRODUCT);
    // The reader opens the project file before the new project is built, and the records are read
    // in only afterwards.
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    // A fresh project has the folder but no result file, so the one found after the read can only
    // come from the project file.
    EXPECT_TRUE(all(ROUTE_FILE).empty());
    EXPECT_TRUE(reader.readAssistFile());
    ASSERT_EQ(all(ROUTE_FILE).size(), 1u);
    EXPECT_EQ(namesBelow(first(ROUTE_FOLDER)), std::vector<std::string>{"R01.XML"});
}

// A kind module's rule that forgot to name its edition.
class EditionlessKindRule
    : public rules_skeleton::ModuleRule<rules_skeleton::Creates<rules_survey_100::SequenceOperator>> {
public:
    // There is no module behind this rule; it exists only to hand out the survey's sequence
    // operator without naming an edition.
    HINSTANCE getModuleHandle() override { return nullptr; }
};

TEST_F(KindServices100, aRuleThatNamesNoEditionIsRefusedRatherThanTakenForOneHundred)
{
    EditionlessKindRule forgetful;
    forgetful.setProductID(PRODUCT);
    // A rule without an edition and a null rule are refused in the same way, by std::logic_error.
    EXPECT_THROW(rules_survey_100::editionOf(&forgetful), std::logic_error);
    EXPECT_THROW(rules_survey_100::editionOf(nullptr), std::logic_error);
    // Creating the operator still succeeds; the refusal comes when the list is asked for, where
    // the edition is needed.
    std::unique_ptr<IPelnaSequenceOperator> sequence(forgetful.createPelnaSequenceOperator());
    ASSERT_NE(sequence, nullptr);
    std::list<IPelna*> listed;
    EXPECT_THROW(sequence->getSequenceList(listed), std::logic_error) << "no 1.00 kinds in its place";
    // Compares addresses: the 1.00 rule must yield the shared EDITION_100 object itself, not an
    // equal copy.
    EXPECT_EQ(&rules_survey_100::editionOf(rules_survey_100::Rule::getInstance()), &rules_survey_100::EDITION_100);
}

}  // namespace
