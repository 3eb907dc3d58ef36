// The land kind's edit follow-ups and removals as the user makes them, through the command stack:
// the river family's follow-up over the topographic frame's folders (class folders on both sides,
// the DATA path's own class folder, a refused duplicate result name) and the topographic remover
// over the land types. Each is one undo step: undo and redo give back the tree, the records and
// the files on disk.

#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "landfixture.h"
#include "rules/rules_topo_100/tests/editfixture.h"

using namespace brisco;

namespace {

using topotest::DATA_PATH;
using topotest::Lines;
using topotest::RESULT_NAME;
using topotest::SUBDIVISION;
using topotest::WORK_PATH;

class LandEdits : public topotest::KindEdits<landtest::LandFixture> {
protected:
    static bool holds(const Lines& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The subdivision folder removed with every class folder of both sides, in one step that undo
    // and redo walk exactly.
    void removeTheSubdivisionAndWalkBack()
    {
        const Lines before = state();
        ASSERT_TRUE(remove(subdivision));
        EXPECT_TRUE(children(work()).empty()) << ::testing::PrintToString(children(work()));
        EXPECT_TRUE(children(data()).empty()) << ::testing::PrintToString(children(data()));
        const Lines after = state();
        ASSERT_TRUE(undo());
        EXPECT_EQ(changes(before, state()), Lines{});
        ASSERT_TRUE(redo());
        EXPECT_EQ(changes(after, state()), Lines{});
    }
};

TEST_F(LandEdits, aSubdivisionOfAnotherClassGivesItsClassFoldersOnBothSidesInOneStep)
{
    const Lines before = state();
    // The letter the choice list offers: the first folder related to that class's folder type.
    ASSERT_TRUE(edit(subdivision, SUBDIVISION, "KYOKAI_A"));
    EXPECT_EQ(special(subdivision, WORK_PATH), "SURVEY/YOUCHI/WORK/KYOKAI_A");
    EXPECT_EQ(special(subdivision, DATA_PATH), "SURVEY/YOUCHI/DATA/KYOKAI_A");
    EXPECT_TRUE(holds(children(work()), "6162 KYOKAI_A")) << ::testing::PrintToString(children(work()));
    EXPECT_TRUE(holds(children(data()), "6177 KYOKAI_A")) << ::testing::PrintToString(children(data()));
    expectOneStep(before, state());
}

TEST_F(LandEdits, emptyingTheDataPathRemovesOnlyTheClassFolderInsideData)
{
    ASSERT_TRUE(holds(children(data()), "6174 FUKUGE_A"));
    const Lines before = state();
    ASSERT_TRUE(edit(subdivision, DATA_PATH, ""));
    EXPECT_FALSE(holds(children(data()), "6174 FUKUGE_A"));
    EXPECT_TRUE(holds(children(work()), "6159 FUKUGE_A"));
    EXPECT_TRUE(holds(relations(subdivision), "6160 復元測量記録"));
    expectOneStep(before, state());
}

TEST_F(LandEdits, aResultNameThatASiblingBearsIsRefusedAndChangesNothing)
{
    IPelna* second = addResult(workFolder, subdivision, "復元測量記録", {"THREE.DAT"});
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(edit(second, RESULT_NAME, "別名"));
    const Lines before = state();
    EXPECT_FALSE(edit(second, RESULT_NAME, "復元測量記録"));
    EXPECT_EQ(changes(before, state()), Lines{});
}

TEST_F(LandEdits, aSubdivisionFolderTakesItsClassFoldersOfBothSidesAlongInOneStep)
{
    removeTheSubdivisionAndWalkBack();
}

// After a class change the subdivision folder owns the class folders of both classes on each side:
// its removal takes all four, and its undo brings back every one of them.
TEST_F(LandEdits, aSubdivisionFolderOfAChangedClassTakesTheFoldersOfBothClassesAlongInOneStep)
{
    ASSERT_TRUE(edit(subdivision, SUBDIVISION, "KYOKAI_A"));
    removeTheSubdivisionAndWalkBack();
}

// The subdivision folder's relation list reaches the written management file in its order: the
// undo of the folder's removal brings the order back with the relations.
TEST_F(LandEdits, undoingASubdivisionFolderRemovalBringsBackItsRelationsInTheirOrder)
{
    ASSERT_NE(addResult(dataFolder, subdivision, "復元測量データ", {"TWO.SIM"}), nullptr);
    const auto inOrder = [](IPelna* object) {
        Lines names;
        for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
            names.push_back(std::to_string(related->getID()) + " " + related->getName());
        return names;
    };
    const Lines before = inOrder(subdivision);
    ASSERT_GE(before.size(), 3u);
    const unsigned id = subdivision->getID();
    ASSERT_TRUE(remove(subdivision));
    ASSERT_TRUE(undo());
    IPelna* back = CoreMain::getObjectManager(topotest::PRODUCT)->getIPelna(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(inOrder(back), before);
}

TEST_F(LandEdits, aRecordOfTheSixthClassTakesItsResultFilesAlongInOneStep)
{
    IPelna* sixth = addSubdivision("KYOSOK_A");
    ASSERT_NE(sixth, nullptr);
    IPelna* folder = first(6191);
    ASSERT_NE(folder, nullptr);
    IPelna* other = addResult(folder, sixth, "境界測量記録", {"SIX.DAT", "SEVEN.DAT"});
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(children(other), (Lines{"6193 SIX.DAT", "6193 SEVEN.DAT"}));
    const Lines before = state();
    ASSERT_TRUE(remove(other));
    EXPECT_TRUE(children(folder).empty());
    expectOneStep(before, state());
}

}  // namespace
