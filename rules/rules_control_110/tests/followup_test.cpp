// The control-point kind of 1.10 as the user builds it: a subdivision entry gets its WORK and DATA
// sub-folders, lettered by its place, and its location record; result entries learn their folders
// and subdivision and refuse a neighbour's name; every step is one undo step whose redo brings the
// same objects back.

#include <gtest/gtest.h>

#include "controlfixture.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "rules/designbase/designcommonfunction.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

class ControlFollowUp : public ControlFixture {
protected:
    ControlFollowUp() : ControlFixture("DEF_2003_3") {}

    Texts namesIn(unsigned folderType)
    {
        Texts names;
        for (TreeNode* child = first(folderType)->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(child->getReference()->getName());
        return names;
    }
};

TEST_F(ControlFollowUp, aNewSubdivisionEntryGetsItsLetteredSubFoldersAndCategory)
{
    IPelna* entry = addEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(special(entry, 1072), "基準点測量");
    EXPECT_EQ(special(entry, 1074), "SURVEY/KITEN/WORK/KITEN_A");
    EXPECT_EQ(special(entry, 1075), "SURVEY/KITEN/DATA/KITEN_A");
    EXPECT_EQ(namesIn(WORK), (Texts{"KITEN_A"}));
    EXPECT_EQ(namesIn(DATA), (Texts{"KITEN_A"}));
    EXPECT_EQ(relations(entry), (Texts{"6009 KITEN_A", "6013 KITEN_A"}));
    EXPECT_TRUE(first(WORK_SUB)->hasRole(ROLE_REGULATIONFOLDER));

    IPelna* second = addEntry();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(special(second, 1074), "SURVEY/KITEN/WORK/KITEN_B");
    EXPECT_EQ(namesIn(WORK), (Texts{"KITEN_A", "KITEN_B"}));
    EXPECT_EQ(namesIn(DATA), (Texts{"KITEN_A", "KITEN_B"}));
}

TEST_F(ControlFollowUp, registeringAnEntryIsOneUndoStepAndItsRedoMakesTheSameFolders)
{
    ASSERT_NE(addEntry(), nullptr);
    const Texts before = snapshot();
    ASSERT_NE(addEntry(), nullptr);
    const Texts after = snapshot();
    ASSERT_NE(before, after);
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

TEST_F(ControlFollowUp, theAreaNumberRelatesTheEntryToItsLocationRecordAndDropsTheFormerOne)
{
    IPelna* north = addArea("1");
    IPelna* south = addArea("2");
    IPelna* entry = addEntry();
    ASSERT_TRUE(north && south && entry);
    const std::string area = vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1076);
    ASSERT_TRUE(edit(entry, area, "1"));
    EXPECT_EQ(relations(north).size(), 1u);
    ASSERT_TRUE(edit(entry, area, "2"));
    EXPECT_TRUE(relations(north).empty());
    EXPECT_EQ(relations(south).size(), 1u);
    // A number no record has changes nothing; clearing it drops the relation.
    ASSERT_TRUE(edit(entry, area, "9"));
    EXPECT_EQ(relations(south).size(), 1u);
    const Texts withArea = snapshot();
    ASSERT_TRUE(edit(entry, area, ""));
    EXPECT_TRUE(relations(south).empty());
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(withArea, snapshot()), Texts{});
}

TEST_F(ControlFollowUp, clearingAndRewritingTheWorkPathRemovesAndRenamesTheSubFolderInOneStep)
{
    IPelna* entry = addEntry();
    ASSERT_NE(entry, nullptr);
    const std::string work = vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1074);
    const Texts before = snapshot();
    ASSERT_TRUE(edit(entry, work, "SURVEY/KITEN/WORK/KITEN_X"));
    EXPECT_EQ(namesIn(WORK), (Texts{"KITEN_X"}));
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(edit(entry, work, ""));
    EXPECT_TRUE(namesIn(WORK).empty());
    EXPECT_EQ(relations(entry), (Texts{"6013 KITEN_A"}));
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_TRUE(namesIn(WORK).empty());
    // A path without "/" and an empty subdivision are refused, and leave everything as it was.
    const Texts cleared = snapshot();
    EXPECT_FALSE(edit(entry, work, "KITEN_Y"));
    EXPECT_FALSE(edit(entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1073), ""));
    EXPECT_EQ(changes(cleared, snapshot()), Texts{});
}

// A WORK or DATA path that would lead out of the kind's folder, or hold a folder no medium
// holds, is refused as it is typed with the reason in the log tab, and no folder is made,
// renamed or delivered for it.
TEST_F(ControlFollowUp, aPathThatWouldLeaveItsFolderIsRefusedAsItIsTyped)
{
    IPelna* entry = addEntry();
    ASSERT_NE(entry, nullptr);
    const Texts before = snapshot();
    takeLog();
    struct Case {
        const char* path;
        const char* log;
    };
    const Case cases[] = {
        {"../../escape", "フォルダ名: フォルダ名に「..」は使用できません。"},
        {"SURVEY/KITEN/WORK/../../../escape", "フォルダ名: フォルダ名に「..」は使用できません。"},
        {"SURVEY/KITEN/WORK/./KITEN_X", "フォルダ名: フォルダ名に「.」は使用できません。"},
        {"/elsewhere", "フォルダ名: フォルダパス名は「/」で始めずに入力してください。"},
        {"SURVEY/KITEN//KITEN_X", "フォルダ名: フォルダ名がありません。"},
        {"SURVEY/KI*TEN/WORK/KITEN_X", "フォルダ名: フォルダ名には次の文字は使用できません。\n\\/:*?\"<>|"},
    };
    for (unsigned special : {1074u, 1075u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(special) + " " + c.path);
            EXPECT_FALSE(edit(entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, special), c.path));
            EXPECT_EQ(changes(before, snapshot()), Texts{});
            EXPECT_EQ(takeLog(), Texts{c.log});
        }
    }
    EXPECT_EQ(namesIn(WORK), (Texts{"KITEN_A"}));
    EXPECT_EQ(namesIn(DATA), (Texts{"KITEN_A"}));
}

TEST_F(ControlFollowUp, aResultEntryLearnsItsFoldersAndSubdivisionAndRefusesANeighboursName)
{
    IPelna* entry = addEntry();
    ASSERT_NE(entry, nullptr);
    IPelna* result = addResult(first(WORK_SUB), "観測記簿");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(special(result, 1086), "KITEN");
    EXPECT_EQ(special(result, 1087), "WORK");
    EXPECT_EQ(special(result, 1088), "KITEN_A");
    EXPECT_EQ(special(result, 1091), entry->getName());
    IPelna* other = addResult(first(OTHRS), "基準点網図");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(special(other, 1087), "OTHRS");
    EXPECT_EQ(special(other, 1088), "");
    EXPECT_EQ(special(other, 1091), "");

    IPelna* twin = addResult(first(WORK_SUB), "計算簿");
    ASSERT_NE(twin, nullptr);
    takeLog();
    const Texts before = snapshot();
    const std::string name = vanto::DesignCommonFunction::getXMLSpecialElement(twin, 1089);
    EXPECT_FALSE(edit(twin, name, "観測記簿"));
    EXPECT_FALSE(edit(twin, name, "観測記簿"));
    EXPECT_EQ(takeLog(), (Texts{"成果品名称変更: 既に同種類の成果品名称が登録されています。",
                                "成果品名称変更: 既に同種類の成果品名称が登録されています。"}));
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    EXPECT_TRUE(edit(twin, name, "計算簿"));
}

// A result entry made by the Edit menu bears the default name until its result name is picked:
// from then on it bears that name, in the tree and in the names of its files, and undo gives the
// old name back.
TEST_F(ControlFollowUp, aResultNamePickedNamesTheEntryAtOnceAndUndoGivesTheOldNameBack)
{
    ASSERT_NE(addEntry(), nullptr);
    IPelna* result = addResult(first(DATA_SUB), "新規DATA成果");
    ASSERT_NE(result, nullptr);
    const std::string name = vanto::DesignCommonFunction::getXMLSpecialElement(result, 1089);
    EXPECT_EQ(special(result, 1089), "新規DATA成果") << "a new entry's result name is its name";
    ASSERT_NE(addFile(result, "result.csv"), nullptr);
    const Texts before = snapshot();
    ASSERT_TRUE(edit(result, name, "成果表"));
    EXPECT_EQ(result->getName(), "成果表");
    const Texts after = snapshot();
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(result->getName(), "新規DATA成果");
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(result->getName(), "成果表");
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

TEST_F(ControlFollowUp, theSubdivisionInfoOfAnOthrsResultRelatesItToThatEntry)
{
    IPelna* first = addEntry();
    IPelna* second = addEntry();
    IPelna* result = addResult(this->first(OTHRS), "精度管理表");
    ASSERT_TRUE(first && second && result);
    const std::string info = vanto::DesignCommonFunction::getXMLSpecialElement(result, 1091);
    ASSERT_TRUE(edit(result, info, second->getName()));
    EXPECT_EQ(relations(result), (Texts{"6007 " + second->getName()}));
    ASSERT_TRUE(edit(result, info, first->getName()));
    EXPECT_EQ(relations(result), (Texts{"6007 " + first->getName()}));
}

}  // namespace
