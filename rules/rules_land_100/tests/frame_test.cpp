// The land module's frame: the rule the core loads for "YOUCHI" on the survey base 1.10 as one
// module of the topographic frame and the river module's operators, the ids its operators answer,
// the sequence list with the DATA class folders' records and files (the sixth class too), the names
// of its objects, the one flag of the follow-up and the naming rule, and what a registration leaves.

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/rules/idataeditvalidatation.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/iimagereader.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "landfixture.h"
#include "rules/rules_land_100/landtypes.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/kindmodel.h"

using namespace brisco;
using namespace rules_land_100;

namespace {

using topotest::PRODUCT;

class LandFrame : public landtest::LandFixture {
protected:
    // Asks a newly created operator each time, so a test sees the list as the project stands at
    // the call. The vector holds plain pointers; the objects stay the project's.
    std::vector<IPelna*> sequence()
    {
        std::unique_ptr<IPelnaSequenceOperator> op(rule()->createPelnaSequenceOperator());
        std::list<IPelna*> listed;
        op->getSequenceList(listed);
        return {listed.begin(), listed.end()};
    }

    // Only asks for the name and writes nothing back. An empty string means that the rule gives
    // none.
    std::string nameOf(IPelna* object)
    {
        std::unique_ptr<INamingRule> naming(rule()->createNamingRule());
        return naming->getImageFileName(object);
    }

    // Gives each related object as type number, blank and name, e.g. "6159 FUKUGE_A", because the
    // class folders of the two sides share a name and only the number tells them apart. The cast
    // to a reference throws std::bad_cast if the role is of another class.
    static std::vector<std::string> relatedNames(IPelna* object)
    {
        std::vector<std::string> names;
        for (IPelna* related : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
            names.push_back(std::to_string(related->getType().pelnaID) + " " + related->getName());
        return names;
    }
};

TEST_F(LandFrame, theModuleLoadsOnTheSurveyBaseOf110AndAnswersTheLandIds)
{
    IRule* loaded = rule();
    // Dereferencing the pointer makes typeid give the class of the loaded object, not the
    // interface. The name's form depends on the compiler, so only the namespace is searched for.
    EXPECT_NE(std::string(typeid(*loaded).name()).find("rules_land_100"), std::string::npos);
    EXPECT_EQ(rules_survey_100::editionOf(loaded).classMasterFile, "conf/surveyclass_def_2003_3.xml");
    EXPECT_EQ(rules_topo_100::kindOf(loaded).name, "YOUCHI");
    EXPECT_EQ(surveykind::kindOf(loaded).folderName, "YOUCHI");
    std::unique_ptr<IPelnaSequenceOperator> sequence(loaded->createPelnaSequenceOperator());
    std::unique_ptr<IImageCreater> image(loaded->createImageCreater());
    std::unique_ptr<IImageReader> reader(loaded->createImageReader());
    EXPECT_EQ(sequence->getSpecFolderID(), KIND.xml);
    EXPECT_EQ(image->getXMLID(), KIND.xml);
    EXPECT_EQ(image->getSchemaType(), 17u);
    EXPECT_EQ(reader->getSchemaType(), 17u);
}

// setGlobalFlag returns the value it replaces: setting true returns the initial false, and setting
// false through the other interface returns that true. Two separate flags would fail at the first
// read through topo. The test leaves the flag false.
TEST_F(LandFrame, theFollowUpAndTheNamingRuleShareOneFlag)
{
    IRule* loaded = rule();
    rules_topo_100::TopoVersionSource& topo = rules_topo_100::topoOf(loaded);
    surveykind::KindModelSource& kindRule = surveykind::kindRuleOf(loaded);
    EXPECT_FALSE(kindRule.setGlobalFlag(true));
    EXPECT_TRUE(topo.getGlobalFlag());
    EXPECT_TRUE(topo.setGlobalFlag(false));
    EXPECT_FALSE(kindRule.getGlobalFlag());
}

TEST_F(LandFrame, theSequenceListsTheRecordsAndFilesOfBothSidesButNothingInASubdivisionFolder)
{
    IPelna* management = first(KIND.xml);
    ASSERT_NE(management, nullptr);
    // A file of the type 6161 placed directly under the subdivision folder. It is missing from the
    // wanted list, so an operator that gathered files by type alone would fail here.
    make(6161, ROLE_REALFILE | ROLE_XMLDATA, subdivision, "stray.dat");
    IPelna* other = addRecord(othrs(), "用地測量その他資料");
    TreeNode* firstFile = workRecord->getTreeMainRef()->getFirstChild();
    ASSERT_NE(firstFile, nullptr);
    ASSERT_NE(firstFile->getNextSibling(), nullptr);
    // Order counts in this comparison: the management file, then the WORK record with its two
    // files, the DATA record with its file, and the OTHRS record last.
    const std::vector<IPelna*> want = {management,  workRecord, firstFile->getReference(),
                                       firstFile->getNextSibling()->getReference(), dataRecord, first(6176), other};
    EXPECT_EQ(sequence(), want) << ::testing::PrintToString(typesOf(sequence()));
}

TEST_F(LandFrame, aProjectWithoutTheLandFolderListsNothing)
{
    // Takes the kind's folder out of the tree. Even the management file, otherwise first in the
    // list, must then be missing.
    CoreMain::getHierarchyManager(PRODUCT)->remove(kind()->getTreeMainRef());
    EXPECT_TRUE(sequence().empty());
}

// In "FKAREC02.DAT" the 02 is the file's place within its record. The DATA file gets 01 again, so
// numbering does not run on from the WORK side. A class folder answers with its subdivision's
// name.
TEST_F(LandFrame, theObjectsOfBothSidesAreNamedByTheirClassSubdivisionAndPlace)
{
    EXPECT_EQ(nameOf(subdivision), "FUKUGE_A");
    TreeNode* firstFile = workRecord->getTreeMainRef()->getFirstChild();
    ASSERT_NE(firstFile, nullptr);
    EXPECT_EQ(nameOf(firstFile->getReference()), "FKAREC01.DAT");
    EXPECT_EQ(nameOf(firstFile->getNextSibling()->getReference()), "FKAREC02.DAT");
    EXPECT_EQ(nameOf(first(6176)), "FKADAT01.SIM");
    EXPECT_EQ(nameOf(first(KIND.xml)), "YOUCHI.XML");
    EXPECT_EQ(nameOf(first(KIND.schema)), "YOUCHI01.DTD");
    EXPECT_EQ(nameOf(dataFolder), "FUKUGE_A");
}

TEST_F(LandFrame, aResultOfNoSubdivisionGetsNoNameAndANewRecordNamesItsFiles)
{
    // A class folder that no subdivision folder names: the "?" of the pattern has no letter.
    IPelna* loose = addRecord(addClassFolder(6162, "KYOKAI_A"), "境界確認記録");
    IPelna* file = addFile(loose, "LOOSE.DAT");
    EXPECT_EQ(nameOf(file), "");
    IPelna* fresh = addRecord(workFolder, "新規復元測量記録");
    // The record's name begins with 新規, and its file then answers with the name entered in its own
    // field, OWN01.DAT, instead of a numbered one such as FKAREC01.DAT.
    IPelna* freshFile = addFile(fresh, "FRESH.DAT");
    set(freshFile, "測量成果ファイル名", "OWN01.DAT");
    EXPECT_EQ(nameOf(freshFile), "OWN01.DAT");
}

// The class folder 6191 is looked up only after its subdivision has been added. The sequence is
// checked for holding the record and its file, not for their position.
TEST_F(LandFrame, theSixthClassLiesThirdAndNamesItsFilesLikeTheOthers)
{
    IPelna* sixth = addSubdivision("KYOSOK_A");
    ASSERT_NE(sixth, nullptr);
    IPelna* folder = first(6191);
    ASSERT_NE(folder, nullptr);
    IPelna* record = addResult(folder, sixth, "境界測量記録", {"SIX.DAT"});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(nameOf(first(6193)), "KSAREC01.DAT");
    const std::vector<IPelna*> listed = sequence();
    EXPECT_NE(std::find(listed.begin(), listed.end(), record), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), first(6193)), listed.end());
}

// Nothing is registered here: the values checked are those the fixture's set-up left behind. 6159
// is the class folder inside WORK and 6174 the one inside DATA.
TEST_F(LandFrame, registrationRelatesTheClassFoldersOfBothSidesAndFillsTheRecords)
{
    EXPECT_EQ(value(subdivision, "測量区分"), "用地測量");
    const std::vector<std::string> related = relatedNames(subdivision);
    EXPECT_NE(std::find(related.begin(), related.end(), "6159 FUKUGE_A"), related.end());
    EXPECT_NE(std::find(related.begin(), related.end(), "6174 FUKUGE_A"), related.end());
    EXPECT_EQ(value(dataRecord, "測量区分フォルダ名"), "YOUCHI");
    EXPECT_EQ(value(dataRecord, "測量成果区分フォルダ名"), "DATA");
    EXPECT_EQ(value(dataRecord, "測量細区分フォルダ名"), "FUKUGE_A");
    EXPECT_EQ(value(dataRecord, "測量細区分情報"), "FUKUGE_A");
    EXPECT_EQ(value(first(6176), "測量成果ファイル名"), "FKADAT01.SIM");
}

// One undo must restore the whole snapshot; a follow-up kept as a step of its own would survive
// it. The check that the snapshots differ keeps the test from passing when the registration
// changed nothing.
TEST_F(LandFrame, aRegistrationOnTheDataSideAndItsFollowUpsAreOneUndoStep)
{
    const std::vector<std::string> before = snapshot();
    ASSERT_NE(addFile(dataRecord, "MORE.SIM"), nullptr);
    const std::vector<std::string> after = snapshot();
    ASSERT_NE(after, before);
    ASSERT_TRUE(undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(redo());
    EXPECT_EQ(snapshot(), after);
}

}  // namespace
