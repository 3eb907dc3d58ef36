// Removing from the river kind: a subdivision entry takes its sub-folders of its own kind, their
// result entries and files and its OTHRS results along, and the following entry and the OTHRS
// subdivision information move up; a result entry takes its files. Each is one undo step that
// undo and redo restore exactly, the source files on disk included.

#include <gtest/gtest.h>

#include "core/runtime/ipelna.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "riverfixture.h"

using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;
using vanto::DesignCommonFunction;

class RiverRemoval : public RiverFixture {
protected:
    bool remove(IPelna* object) { return run(24684, object); }
};

TEST_F(RiverRemoval, aSubdivisionEntryTakesItsSubFoldersAndOthrsResultsInOneStep)
{
    IPelna* first = addSubdivision("定期横断測量A");
    IPelna* second = addSubdivision("定期横断測量B");
    ASSERT_TRUE(first && second);
    IPelna* work = addResult(this->first(6130), "観測手簿");
    ASSERT_NE(work, nullptr);
    ASSERT_NE(addFile(work, "w1.pdf"), nullptr);
    IPelna* other = addResult(this->first(OTHRS), "精度管理表");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(edit(other, DesignCommonFunction::getXMLSpecialElement(other, 1091), first->getName()));
    ASSERT_EQ(namesOf(6130), (Texts{"ODAN_A", "ODAN_B"}));

    const Texts before = snapshot();
    ASSERT_TRUE(remove(first));
    const Texts after = snapshot();
    EXPECT_EQ(namesOf(6130).size(), 1u);
    EXPECT_EQ(namesOf(6145).size(), 1u);
    EXPECT_TRUE(all(6131).empty()) << "the result entry went with its sub-folder";
    EXPECT_TRUE(all(OTHRS_RESULT).empty()) << "the related OTHRS result went with the entry";
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

TEST_F(RiverRemoval, aResultEntryTakesItsFilesInOneStep)
{
    ASSERT_NE(addSubdivision("深浅測量A"), nullptr);
    IPelna* data = addResult(first(6148), "深浅測量図");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(addFile(data, "d1.pdf"), nullptr);
    ASSERT_NE(addFile(data, "d2.pdf"), nullptr);
    const Texts before = snapshot();
    ASSERT_TRUE(remove(data));
    const Texts after = snapshot();
    EXPECT_TRUE(all(6150).empty());
    EXPECT_EQ(namesOf(6148), (Texts{"SINSEN_A"}));
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

// A sub-folder that stood last (the dragged entry's before it) comes back last.
TEST_F(RiverRemoval, undoingTheFirstEntrysRemovalPutsItsSubFoldersBackWhereTheyStood)
{
    IPelna* first = addSubdivision("定期横断測量A");
    IPelna* second = addSubdivision("定期横断測量B");
    ASSERT_TRUE(first && second);
    auto* bag = new veltro::CommandParameter({controltest::PRODUCT, 32803, 1});
    bag->setTarget(new unsigned(second->getID()));
    bag->setParameter("ObjectID", new unsigned(first->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32803, bag));
    const Texts work = namesOf(6130);
    const Texts data = namesOf(6145);
    const Texts before = snapshot();
    ASSERT_TRUE(remove(second));
    const Texts after = snapshot();
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(namesOf(6130), work);
    EXPECT_EQ(namesOf(6145), data);
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

}  // namespace
