// The module on the HNB survey base: the project's kind folder, its rule and its relater.

#include <gtest/gtest.h>

#include <memory>

#include "cadastrefixture.h"
#include "core/rules/irelate.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_hnb_200/rule.h"
#include "rules/surveykind/kindmodel.h"

using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

using cadastretest::PRODUCT;

class CadastreRule : public cadastretest::CadastreFixture {};

TEST_F(CadastreRule, aNewProjectOfTheSurveyGuidelineHoldsTheKindFolderBelowSurveyBeforeDoc)
{
    IPelna* kind = first(KIND_FOLDER);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getName(), "TISEKI");
    EXPECT_EQ(kind->getTreeMainRef()->getParentNode()->getReference()->getType().pelnaID, 6000u);
    // The place is checked through its neighbours: the parent must be 6000 and the next sibling
    // 6087. A kind folder at the end of its level already fails the null test, before its type is
    // read.
    TreeNode* next = kind->getTreeMainRef()->getNextSibling();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getReference()->getType().pelnaID, 6087u) << "DOC follows the kind folder";
    std::vector<unsigned> children;
    // Gathers the types of the direct children in tree order. The vector comparison below then
    // fails on a swapped, missing or additional child, not just on a wrong type.
    for (TreeNode* child = kind->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        children.push_back(child->getReference()->getType().pelnaID);
    EXPECT_EQ(children, (std::vector<unsigned>{KIND_XML, KIND_DTD, WORK_FOLDER, DATA_FOLDER, OTHRS_FOLDER}));
    EXPECT_EQ(first(KIND_XML)->getImageName(), "TISEKI.XML");
    EXPECT_EQ(first(KIND_DTD)->getImageName(), "TISEKI01.DTD");
}

TEST_F(CadastreRule, theModuleIsTheKindsOwnAndAnswersTheHnbEdition)
{
    // The lookup hands back an untyped function address, so it is cast to the signature of the
    // entry point. The null test has to come before the call, which goes straight through the
    // pointer.
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, KIND_FOLDER));
    ASSERT_NE(getRules, nullptr);
    IRule* rule = getRules();
    EXPECT_EQ(rule, getRules()) << "one singleton";
    auto* cadastral = dynamic_cast<Rule*>(rule);
    ASSERT_NE(cadastral, nullptr);
    // Addresses are compared, so the rule must refer to the HNB edition object itself; another
    // edition with equal contents would fail.
    EXPECT_EQ(&rules_survey_100::editionOf(rule), &rules_survey_hnb_200::EDITION);
    // setGlobalFlag answers the value the flag had before the call: false, true, true for the
    // three calls here. The last one also puts the flag down again, which matters because the rule
    // is one shared object.
    EXPECT_FALSE(cadastral->setGlobalFlag(true));
    EXPECT_TRUE(cadastral->setGlobalFlag(true));
    EXPECT_TRUE(cadastral->setGlobalFlag(false));
    EXPECT_FALSE(cadastral->getGlobalFlag());
    EXPECT_NE(CoreMain::getSpecLibraryRules(PRODUCT, 6000), reinterpret_cast<FARPROC>(getRules))
        << "SURVEY keeps its own module";
}

// The survey kinds' operators see the 25 result kinds through the rule's model: each result folder
// below WORK or DATA a sub-folder kind of its folder, with its record and file, OTHRS kind 24.
TEST_F(CadastreRule, theRulesModelKnowsEachResultKindsFolderRecordAndFile)
{
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, KIND_FOLDER));
    ASSERT_NE(getRules, nullptr);
    const surveykind::KindModel& kind = surveykind::kindOf(getRules());
    EXPECT_EQ(kind.folderName, "TISEKI");
    EXPECT_EQ(kind.kindFolder, KIND_FOLDER);
    EXPECT_EQ(kind.managementFile, KIND_XML);
    EXPECT_EQ(kind.managementDtd, KIND_DTD);
    EXPECT_EQ(kind.subdivisionEntry, SURVEY_INFO);
    EXPECT_EQ(kind.schemaType, KIND_SCHEMA);
    EXPECT_EQ(kind.sequenceTypes().size(), 51u);
    // The range runs one past OTHRS_FILE, so the first type behind the kind is tested as well. The
    // predicates of cadastretypes.h give the expected answers, so the model fails if it claims too
    // much or too little.
    for (unsigned type = KIND_FOLDER; type <= OTHRS_FILE + 1; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(kind.isResultEntry(type), isResultRecord(type));
        EXPECT_EQ(kind.isResultFile(type), isResultFile(type));
        EXPECT_EQ(kind.isWorkSubFolder(type), isWorkResultFolder(type));
        EXPECT_EQ(kind.isDataSubFolder(type), isDataResultFolder(type));
        const surveykind::ResultFolder* folder = kind.folderOf(type);
        // OTHRS_FOLDER is itself a container, so folderOf must give null for it, although it lies
        // among the kind's types.
        const bool inTriplet = type >= resultFolderOf(0) && type <= OTHRS_FILE && type != OTHRS_FOLDER;
        if (!inTriplet) {
            EXPECT_EQ(folder, nullptr);
            continue;
        }
        ASSERT_NE(folder, nullptr);
        // Folder, record and file types follow each other in threes: offsets 0 to 2 give k 0,
        // offset 36 gives k 12, the first kind in DATA, and offsets from 72 give k 24, OTHRS.
        const unsigned k = (type - resultFolderOf(0)) / 3;
        EXPECT_EQ(folder->folder, k < 12 ? WORK_FOLDER : k < 24 ? DATA_FOLDER : OTHRS_FOLDER);
        if (k < 24) {
            // folderOf answers for WORK or DATA as a whole; withSubFolder narrows that to one
            // result folder, whose own record and file types must come out.
            const surveykind::ResultFolder own = kind.withSubFolder(*folder, resultFolderOf(k));
            EXPECT_EQ(own.entry, resultRecordOf(k));
            EXPECT_EQ(own.file, resultFileOf(k));
        }
    }
    EXPECT_STREQ(kind.work.subFolderKey, "SURV_WORK_SUBFOLDER");
    EXPECT_STREQ(kind.work.insertKey, "SURV_WORK_INSERT_SUBFOLDER");
    // The DATA sub-folder's place is kept too: undoing a survey-info record's removal gives it
    // back with its id, which the undo of its result records' removal registers them into.
    EXPECT_STREQ(kind.data.subFolderKey, "SURV_DATA_SUBFOLDER");
    EXPECT_STREQ(kind.data.insertKey, "SURV_DATA_INSERT_SUBFOLDER");
}

TEST_F(CadastreRule, theRelaterTakesEveryObjectWithoutTheTypeTest)
{
    auto* rule = dynamic_cast<Rule*>(reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, KIND_FOLDER))());
    ASSERT_NE(rule, nullptr);
    std::unique_ptr<IRelate> relater(rule->createRelater(first(KIND_XML)));
    ASSERT_NE(relater, nullptr);
    // The same answer is expected for all four types, and false is no refusal here: checkCondition
    // below still accepts an object.
    for (unsigned type : {6003u, SURVEY_INFO, resultFolderOf(0), OTHRS_RECORD})
        EXPECT_FALSE(relater->typeCheck({PRODUCT, type, 0})) << type;
    EXPECT_TRUE(relater->checkCondition(first(KIND_DTD)));
    EXPECT_TRUE(relater->afterUnRelateAction(first(KIND_DTD)));
}

}  // namespace
