// The river kind's follow-up of edits: a subdivision's class gives the sub-folder kind of its
// WORK and DATA sub-folders, lettered within that kind; a new subdivision clears them; the
// result entries learn their folders and subdivision. Each edit is one undo step whose redo
// brings the same objects back.

#include <gtest/gtest.h>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandmanager.h"
#include "framework/tests/refusedchange.h"
#include "rules/designbase/designcommonfunction.h"
#include "riverfixture.h"

using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;
using vanto::DesignCommonFunction;

class RiverFollowUp : public RiverFixture {};

TEST_F(RiverFollowUp, theClassOfTheSubdivisionChoosesTheSubFolderKindAndTheLetterItsValue)
{
    IPelna* suihyo = addSubdivision("水準基標測量A");
    ASSERT_NE(suihyo, nullptr);
    EXPECT_EQ(special(suihyo, 1072), "河川測量");
    EXPECT_EQ(special(suihyo, 1074), "SURVEY/KASEN/WORK/SUIHYO_A");
    EXPECT_EQ(special(suihyo, 1075), "SURVEY/KASEN/DATA/SUIHYO_A");
    EXPECT_EQ(relations(suihyo), (Texts{"6124 SUIHYO_A", "6139 SUIHYO_A"}));
    EXPECT_TRUE(first(WORK_SUIHYO)->hasRole(ROLE_REGULATIONFOLDER));

    IPelna* judan = addSubdivision("定期縦断測量A");
    ASSERT_NE(judan, nullptr);
    EXPECT_EQ(special(judan, 1074), "SURVEY/KASEN/WORK/JUDAN_A");
    EXPECT_EQ(relations(judan), (Texts{"6127 JUDAN_A", "6142 JUDAN_A"}));
    IPelna* second = addSubdivision("水準基標測量B");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(relations(second), (Texts{"6124 SUIHYO_B", "6139 SUIHYO_B"}));
    EXPECT_EQ(namesOf(WORK_SUIHYO), (Texts{"SUIHYO_A", "SUIHYO_B"}));
    EXPECT_EQ(namesOf(WORK_JUDAN), (Texts{"JUDAN_A"}));
}

TEST_F(RiverFollowUp, choosingASubdivisionIsOneUndoStepAndItsRedoMakesTheSameFolders)
{
    IPelna* entry = addEntry();
    ASSERT_NE(entry, nullptr);
    const Texts before = snapshot();
    ASSERT_TRUE(edit(entry, DesignCommonFunction::getXMLSpecialElement(entry, 1073), "定期横断測量A"));
    const Texts after = snapshot();
    ASSERT_NE(before, after);
    EXPECT_EQ(namesOf(6130), (Texts{"ODAN_A"}));
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

TEST_F(RiverFollowUp, aNewSubdivisionClearsBothPathsAndRemovesTheSubFoldersInOneStep)
{
    IPelna* entry = addSubdivision("深浅測量A");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(namesOf(6133), (Texts{"SINSEN_A"}));
    const Texts before = snapshot();
    ASSERT_TRUE(edit(entry, DesignCommonFunction::getXMLSpecialElement(entry, 1073), "新規細区分"));
    EXPECT_EQ(special(entry, 1074), "");
    EXPECT_EQ(special(entry, 1075), "");
    EXPECT_TRUE(namesOf(6133).empty());
    EXPECT_TRUE(namesOf(6148).empty());
    EXPECT_TRUE(relations(entry).empty());
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    // Without a WORK path nothing is cleared.
    IPelna* bare = addEntry();
    ASSERT_NE(bare, nullptr);
    const Texts still = snapshot();
    EXPECT_TRUE(edit(bare, DesignCommonFunction::getXMLSpecialElement(bare, 1073), "新規"));
    EXPECT_EQ(changes(still, snapshot()).size(), 2u) << "only the edited value, its line before and after";
}

// The sub-folders a subdivision's class makes are made, and those of a subdivision made new are let
// go, by commands run inside its edit: when one fails, the edit fails and leaves the project as it
// was, without a step.
TEST_F(RiverFollowUp, aSubdivisionWhoseSubFoldersCannotBeMadeOrLetGoIsRefusedWhole)
{
    IPelna* bare = addEntry();
    ASSERT_NE(bare, nullptr);
    IPelna* withFolders = addSubdivision("深浅測量A");
    ASSERT_NE(withFolders, nullptr);
    const Texts before = snapshot();
    const unsigned steps = stack->getUndoListCount();
    const struct {
        IPelna* entry;
        const char* subdivision;
        unsigned refusedId;
    } cases[] = {{bare, "定期横断測量A", 32872},
                 {bare, "定期横断測量A", 32772},
                 {withFolders, "新規細区分", 32773},
                 {withFolders, "新規細区分", 32874}};
    for (const auto& c : cases) {
        fwtest::RefusedChange refused(controltest::PRODUCT, c.refusedId);
        EXPECT_FALSE(edit(c.entry, DesignCommonFunction::getXMLSpecialElement(c.entry, 1073), c.subdivision))
            << c.subdivision;
        EXPECT_GT(refused.refused(), 0u) << c.subdivision;
        EXPECT_EQ(changes(before, snapshot()), Texts{}) << c.subdivision;
        EXPECT_EQ(stack->getUndoListCount(), steps) << c.subdivision;
    }
}

TEST_F(RiverFollowUp, refusedEditsChangeNothingAndTheStepBeforeStillUndoes)
{
    IPelna* entry = addSubdivision("法線測量A");
    ASSERT_NE(entry, nullptr);
    const Texts withFolders = snapshot();
    ASSERT_TRUE(stack->undo());
    const Texts registered = snapshot();
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(withFolders, snapshot()), Texts{});
    EXPECT_FALSE(edit(entry, DesignCommonFunction::getXMLSpecialElement(entry, 1073), ""));
    EXPECT_FALSE(edit(entry, DesignCommonFunction::getXMLSpecialElement(entry, 1074), "HOSEN_X"));
    EXPECT_EQ(changes(withFolders, snapshot()), Texts{});
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(registered, snapshot()), Texts{});
}

TEST_F(RiverFollowUp, aResultEntryLearnsItsFoldersAndSubdivisionAndAnOthrsResultIsRelatedByName)
{
    IPelna* entry = addSubdivision("定期縦断測量A");
    ASSERT_NE(entry, nullptr);
    IPelna* result = addResult(first(WORK_JUDAN), "観測手簿");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getType().pelnaID, WORK_JUDAN + 1);
    EXPECT_EQ(special(result, 1086), "KASEN");
    EXPECT_EQ(special(result, 1087), "WORK");
    EXPECT_EQ(special(result, 1088), "JUDAN_A");
    EXPECT_EQ(special(result, 1091), entry->getName());

    IPelna* other = addResult(first(OTHRS), "精度管理表");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(special(other, 1091), "");
    ASSERT_TRUE(edit(other, DesignCommonFunction::getXMLSpecialElement(other, 1091), entry->getName()));
    EXPECT_EQ(relations(other), (Texts{"6123 " + entry->getName()}));
    // A name no entry bears unrelates it and relates it to none.
    ASSERT_TRUE(edit(other, DesignCommonFunction::getXMLSpecialElement(other, 1091), "水準基標測量Z"));
    EXPECT_TRUE(relations(other).empty());
}

// The DATA sub-folder is named after its WORK twin: a DATA path naming another folder is refused,
// leaving the folders, the paths and the steps as they were.
TEST_F(RiverFollowUp, aDataPathNamingAnotherFolderThanItsWorkTwinIsRefusedWhole)
{
    IPelna* entry = addSubdivision("法線測量A");
    ASSERT_NE(entry, nullptr);
    const std::string dataPath = DesignCommonFunction::getXMLSpecialElement(entry, 1075);
    const Texts before = snapshot();
    const unsigned steps = stack->getUndoListCount();
    for (const char* typed : {"SURVEY/KASEN/DATA/HOSEN_X", "HOSEN_B"}) {
        EXPECT_FALSE(edit(entry, dataPath, typed)) << typed;
        EXPECT_EQ(changes(before, snapshot()), Texts{}) << typed;
        EXPECT_EQ(stack->getUndoListCount(), steps) << typed;
    }
    EXPECT_EQ(special(entry, 1075), "SURVEY/KASEN/DATA/HOSEN_A");
    EXPECT_EQ(relations(entry), (Texts{"6136 HOSEN_A", "6151 HOSEN_A"}));
    EXPECT_TRUE(edit(entry, dataPath, "SURVEY/KASEN/DATA/HOSEN_A"));
    EXPECT_EQ(relations(entry), (Texts{"6136 HOSEN_A", "6151 HOSEN_A"}));
}

}  // namespace
