// The route module's frame: the rule the core loads for "ROSEN" on the survey base 1.10, the ids its
// operators answer, the sequence list with the DATA class folders' records and files, the names of
// its objects and what a registration on either side leaves.

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/rules/iassistfilereader.h"
#include "core/rules/ifileregister.h"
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
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "routefixture.h"

using namespace brisco;
using namespace rules_route_100;

namespace {

using topotest::PRODUCT;

class RouteFrame : public routetest::RouteFixture {
protected:
    // The listed order is kept, so a test can compare the whole sequence at once. The operator
    // lives for this call only, while the objects it lists stay the project's own.
    std::vector<IPelna*> sequence()
    {
        std::unique_ptr<IPelnaSequenceOperator> op(rule()->createPelnaSequenceOperator());
        std::list<IPelna*> listed;
        op->getSequenceList(listed);
        return {listed.begin(), listed.end()};
    }

    // Each call asks a fresh naming operator, so no answer can rest on what an earlier call left
    // in one.
    std::string nameOf(IPelna* object)
    {
        std::unique_ptr<INamingRule> naming(rule()->createNamingRule());
        return naming->getImageFileName(object);
    }

    // Gives each relation as type and name, such as "6095 SENKEI_A", in the order the list holds
    // them. An object whose role is no PelnaRelate makes the reference cast throw, which fails the
    // test instead of giving an empty list.
    static std::vector<std::string> relatedNames(IPelna* object)
    {
        std::vector<std::string> names;
        for (IPelna* related : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
            names.push_back(std::to_string(related->getType().pelnaID) + " " + related->getName());
        return names;
    }
};

TEST_F(RouteFrame, theModuleLoadsOnTheSurveyBaseOf110AndAnswersTheRouteIds)
{
    IRule* loaded = rule();
    // The text of a type name differs between compilers but holds the namespace, so the test
    // searches for it instead of comparing the whole name.
    EXPECT_NE(std::string(typeid(*loaded).name()).find("rules_route_100"), std::string::npos);
    // The class master file serves as the mark of the 1.10 edition that Rule::surveyEdition
    // answers.
    EXPECT_EQ(rules_survey_100::editionOf(loaded).classMasterFile, "conf/surveyclass_def_2003_3.xml");
    std::unique_ptr<IPelnaSequenceOperator> sequence(loaded->createPelnaSequenceOperator());
    std::unique_ptr<IImageCreater> image(loaded->createImageCreater());
    std::unique_ptr<IImageReader> reader(loaded->createImageReader());
    EXPECT_EQ(sequence->getSpecFolderID(), KIND.xml);
    EXPECT_EQ(image->getXMLID(), KIND.xml);
    // The literal 15 pins the schema type of the KIND table: a changed table entry would fail
    // here, whereas the comparisons with KIND.xml would follow the table.
    EXPECT_EQ(image->getSchemaType(), 15u);
    EXPECT_EQ(reader->getSchemaType(), 15u);
    EXPECT_EQ(reader->getIRule(), loaded);
}

TEST_F(RouteFrame, theSequenceListsTheRecordsAndFilesOfBothSidesButNothingInASubdivisionFolder)
{
    IPelna* management = first(KIND.xml);
    ASSERT_NE(management, nullptr);
    // A file of the WORK type 6097 put straight into the subdivision folder. It is missing from
    // the wanted list below, so the type alone must not bring a file into the sequence.
    make(6097, ROLE_REALFILE | ROLE_XMLDATA, subdivision, "stray.dat");
    IPelna* other = addRecord(othrs(), "路線測量その他資料");
    TreeNode* firstFile = workRecord->getTreeMainRef()->getFirstChild();
    ASSERT_NE(firstFile, nullptr);
    ASSERT_NE(firstFile->getNextSibling(), nullptr);
    // The management file leads, each record stands directly before its files, and the sides
    // follow as WORK, DATA and OTHRS. 6109 is the file type two above the DATA class folder 6107.
    const std::vector<IPelna*> want = {management,  workRecord, firstFile->getReference(),
                                       firstFile->getNextSibling()->getReference(), dataRecord, first(6109), other};
    // The types are printed on failure because the compared values are bare pointers, which would
    // tell a reader nothing.
    EXPECT_EQ(sequence(), want) << ::testing::PrintToString(typesOf(sequence()));
}

TEST_F(RouteFrame, aProjectWithoutTheRouteFolderListsNothing)
{
    // Takes out the folder the kind's objects hang below; the operator must then answer an empty
    // list, not fail.
    CoreMain::getHierarchyManager(PRODUCT)->remove(kind()->getTreeMainRef());
    EXPECT_TRUE(sequence().empty());
}

TEST_F(RouteFrame, theObjectsOfBothSidesAreNamedByTheirClassSubdivisionAndPlace)
{
    EXPECT_EQ(nameOf(subdivision), "SENKEI_A");
    TreeNode* firstFile = workRecord->getTreeMainRef()->getFirstChild();
    ASSERT_NE(firstFile, nullptr);
    // The number follows the file's place under its record: the first WORK file ends in 01 and its
    // sibling in 02, while the DATA file starts at 01 again. The third letter "A" is that of
    // SENKEI_A.
    EXPECT_EQ(nameOf(firstFile->getReference()), "SNAREC01.DAT");
    EXPECT_EQ(nameOf(firstFile->getNextSibling()->getReference()), "SNAREC02.DAT");
    EXPECT_EQ(nameOf(first(6109)), "SNADAT01.SIM");
    EXPECT_EQ(nameOf(first(KIND.xml)), "ROSEN.XML");
    EXPECT_EQ(nameOf(first(KIND.schema)), "ROSEN01.DTD");
    EXPECT_EQ(nameOf(dataFolder), "SENKEI_A");
}

TEST_F(RouteFrame, aResultOfNoSubdivisionKeepsTheMarkAndANewRecordNamesItsFiles)
{
    // A class folder that no subdivision folder names.
    IPelna* loose = addRecord(addClassFolder(6098, "CHUSIN_A"), "中心線測量記録");
    IPelna* file = addFile(loose, "LOOSE.DAT");
    // The "?" stands where SNAREC01.DAT has its subdivision letter. With no subdivision to give
    // one, keepsUnletteredMark leaves the mark in the name, and the count still runs.
    EXPECT_EQ(nameOf(file), "CL?REC01.DAT");
    // A record whose name holds "新規" is not refused; its name is no result name here, so the
    // file keeps what is recorded for it.
    IPelna* fresh = addRecord(workFolder, "新規線形決定記録");
    IPelna* freshFile = addFile(fresh, "FRESH.DAT");
    set(freshFile, "測量成果ファイル名", "OWN01.DAT");
    EXPECT_EQ(nameOf(freshFile), "OWN01.DAT");
}

TEST_F(RouteFrame, registrationRelatesTheClassFoldersOfBothSidesAndFillsTheRecords)
{
    EXPECT_EQ(value(subdivision, "測量区分"), "路線測量");
    // Membership is checked instead of the whole list, so other relations of the folder and their
    // order do not matter here.
    const std::vector<std::string> related = relatedNames(subdivision);
    EXPECT_NE(std::find(related.begin(), related.end(), "6095 SENKEI_A"), related.end());
    EXPECT_NE(std::find(related.begin(), related.end(), "6107 SENKEI_A"), related.end());
    // The three folder names spell the record's place level by level, as in
    // SURVEY/ROSEN/DATA/SENKEI_A. The subdivision information checked after them is an element of
    // its own that holds the same text.
    EXPECT_EQ(value(dataRecord, "測量区分フォルダ名"), "ROSEN");
    EXPECT_EQ(value(dataRecord, "測量成果区分フォルダ名"), "DATA");
    EXPECT_EQ(value(dataRecord, "測量細区分フォルダ名"), "SENKEI_A");
    EXPECT_EQ(value(dataRecord, "測量細区分情報"), "SENKEI_A");
    EXPECT_EQ(value(first(6109), "測量成果ファイル名"), "SNADAT01.SIM");
}

TEST_F(RouteFrame, aSubdivisionRegistrationKeepsTheClassFolderIdsOfBothSidesInItsBag)
{
    // The class JUDAN_A has no class folder yet on either side, so first(6101) and first(6113)
    // below can only find the folders that this registration makes.
    IPelna* fresh = make(KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), "JUDAN_A");
    veltro::CommandParameter bag({PRODUCT, 24707, 1});
    std::unique_ptr<IFileRegister> registration(rule()->createFileRegister());
    // The first subdivision folder of a registration hands on no key; the follow-up leaves the
    // ids of the class folders it made on both sides, which the registration keeps.
    EXPECT_TRUE(registration->afterAction(fresh, &bag));
    // A key that is absent gives null, so this loop proves that all four keys are present before
    // two of them are read.
    for (const char* key : {"SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER", "SURV_DATA_SUBFOLDER",
                            "SURV_DATA_INSERT_SUBFOLDER"})
        EXPECT_NE(veltro::getFirstParameter<unsigned>(&bag, key), nullptr) << key;
    const unsigned* work = veltro::getFirstParameter<unsigned>(&bag, "SURV_WORK_SUBFOLDER");
    const unsigned* data = veltro::getFirstParameter<unsigned>(&bag, "SURV_DATA_SUBFOLDER");
    // This must stop the test when a key is missing, because both pointers are dereferenced next.
    ASSERT_TRUE(work && data);
    // The bag must hold the ids of the folders really made, one for each side: 6101 inside WORK
    // and 6113 inside DATA. Swapped keys would pass the presence check above but fail here.
    EXPECT_EQ(*work, first(6101)->getID());
    EXPECT_EQ(*data, first(6113)->getID());
}

TEST_F(RouteFrame, aRegistrationOnTheDataSideAndItsFollowUpsAreOneUndoStep)
{
    const std::vector<std::string> before = snapshot();
    ASSERT_NE(addFile(dataRecord, "MORE.SIM"), nullptr);
    const std::vector<std::string> after = snapshot();
    // Without a visible change the undo and redo comparisons would pass while proving nothing.
    ASSERT_NE(after, before);
    // A single undo has to take back the file together with everything its registration wrote; a
    // follow-up recorded as a step of its own would leave a difference in the snapshot.
    ASSERT_TRUE(undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(redo());
    EXPECT_EQ(snapshot(), after);
}

}  // namespace
