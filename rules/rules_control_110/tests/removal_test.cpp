// Removing from the control-point kind: a result entry takes its files along, a subdivision entry
// its OTHRS results and its WORK and DATA sub-folders with all they hold, and the OTHRS results
// that named a later subdivision follow its new letter; each removal is one undo step whose undo
// and redo restore the tree, the records and the files exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controlfixture.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandmanager.h"
#include "rules/designbase/designcommonfunction.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;
constexpr unsigned FILE_REMOVE = 24684;

class ControlRemoval : public ControlFixture {
protected:
    ControlRemoval() : ControlFixture("DEF_2003_3") {}

    // A subdivision with a WORK result of two files, a DATA result of one and an OTHRS result
    // of one that names it; answers the subdivision entry.
    IPelna* filled(const std::string& name)
    {
        IPelna* entry = addEntry(name);
        if (!entry)
            return nullptr;
        IPelna* work = addResult(all(WORK_SUB).back(), "観測手簿");
        IPelna* data = addResult(all(DATA_SUB).back(), "成果表");
        IPelna* other = addResult(first(OTHRS), "精度管理表");
        if (!work || !data || !other || !addFile(work, name + "w1.pdf") || !addFile(work, name + "w2.pdf") ||
            !addFile(data, name + "d1.pdf") || !addFile(other, name + "o1.pdf"))
            return nullptr;
        if (!edit(other, vanto::DesignCommonFunction::getXMLSpecialElement(other, 1091), entry->getName()))
            return nullptr;
        return entry;
    }

    // Relates the object to the target as the user does (32772 on the stack).
    bool relate(IPelna* target, IPelna* object)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32772, 1});
        bag->setTarget(new unsigned(target->getID()));
        bag->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
        return veltro::processCommandWithParameter(32772, bag);
    }

    // The removal as the user asks for it (24684 on the stack).
    bool remove(IPelna* object) { return run(FILE_REMOVE, object); }
};

TEST_F(ControlRemoval, aResultEntryGoesWithItsFilesInOneUndoStep)
{
    ASSERT_NE(filled("基準点測量細区分A"), nullptr);
    IPelna* work = first(WORK_RESULT);
    ASSERT_NE(work, nullptr);
    const Texts before = snapshot();
    ASSERT_TRUE(remove(work));
    EXPECT_TRUE(all(WORK_RESULT).empty());
    EXPECT_TRUE(all(WORK_FILE).empty()) << "both files go with their entry";
    EXPECT_EQ(all(DATA_FILE).size(), 1u);
    const Texts after = snapshot();
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
}

TEST_F(ControlRemoval, aSubdivisionEntryGoesWithItsSubFoldersAndOthrsResultsInOneUndoStep)
{
    // Without the sub-folders' own records dropped, undo put each sub-folder back twice.
    IPelna* entry = filled("基準点測量細区分A");
    ASSERT_NE(entry, nullptr);
    IPelna* other = first(OTHRS_RESULT);
    ASSERT_NE(other, nullptr);
    // The OTHRS result is the subdivision's own once related to it.
    const std::string otherLine = "6017 " + other->getName();
    const Texts related = relations(entry);
    if (std::find(related.begin(), related.end(), otherLine) == related.end()) {
        ASSERT_TRUE(relate(entry, other));
    }
    const Texts before = snapshot();
    ASSERT_TRUE(remove(entry));
    EXPECT_TRUE(all(ENTRY).empty());
    EXPECT_TRUE(all(WORK_SUB).empty());
    EXPECT_TRUE(all(DATA_SUB).empty());
    EXPECT_TRUE(all(WORK_FILE).empty());
    EXPECT_TRUE(all(DATA_FILE).empty());
    EXPECT_TRUE(all(OTHRS_RESULT).empty()) << "the related OTHRS result goes too";
    EXPECT_TRUE(all(OTHRS_FILE).empty());
    const Texts after = snapshot();
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), Texts{});
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

TEST_F(ControlRemoval, theOthrsResultsOfALaterSubdivisionFollowItsNewLetter)
{
    IPelna* a = addEntry("基準点測量細区分A");
    IPelna* b = addEntry("基準点測量細区分B");
    ASSERT_TRUE(a && b);
    IPelna* ofA = addResult(first(OTHRS), "精度管理表");
    IPelna* ofB = addResult(first(OTHRS), "基準点網図");
    ASSERT_TRUE(ofA && ofB);
    const std::string info = vanto::DesignCommonFunction::getXMLSpecialElement(ofA, 1091);
    ASSERT_TRUE(edit(ofA, info, "基準点測量細区分A"));
    ASSERT_TRUE(edit(ofB, info, "基準点測量細区分B"));
    const Texts before = snapshot();
    ASSERT_TRUE(remove(a));
    ASSERT_EQ(all(OTHRS_RESULT), std::vector<IPelna*>{ofB}) << "the removed subdivision's own result goes with it";
    EXPECT_EQ(special(ofB, 1091), "基準点測量細区分A") << "the later subdivision's result follows its letter";
    ASSERT_EQ(all(ENTRY).size(), 1u);
    EXPECT_EQ(special(all(ENTRY).front(), 1073), "基準点測量細区分A");
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

TEST_F(ControlRemoval, onlyTheOthrsResultsOfLaterSubdivisionsShiftTheirLetter)
{
    std::vector<IPelna*> entries;
    for (const char* name : {"基準点測量細区分A", "基準点測量細区分B", "基準点測量細区分C", "基準点測量細区分D"}) {
        IPelna* entry = filled(name);
        ASSERT_NE(entry, nullptr) << name;
        entries.push_back(entry);
    }
    const std::vector<IPelna*> results = all(OTHRS_RESULT);
    ASSERT_EQ(results.size(), 4u);
    IPelna* gone = entries[2];
    // Related or not, a result named after the removed subdivision goes with it or loses the name.
    const Texts before = snapshot();
    ASSERT_TRUE(remove(gone));
    const struct {
        IPelna* result;
        const char* subdivision;
    } cases[] = {
        {results[0], "基準点測量細区分A"},
        {results[1], "基準点測量細区分B"},
        {results[3], "基準点測量細区分C"},
    };
    const std::vector<IPelna*> left = all(OTHRS_RESULT);
    EXPECT_EQ(left.size(), 3u);
    for (const auto& c : cases) {
        ASSERT_NE(std::find(left.begin(), left.end(), c.result), left.end()) << c.subdivision;
        EXPECT_EQ(special(c.result, 1091), c.subdivision);
    }
    const Texts after = snapshot();
    expectUndoRedo(before, after);
}

TEST_F(ControlRemoval, aSubdivisionEntryTakesItsSubFoldersInOneStepThatUndoesAndRedoesExactly)
{
    IPelna* first = addEntry("基準点測量細区分A");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(addEntry("基準点測量細区分B"), nullptr);
    const std::vector<std::string> before = snapshot();
    ASSERT_TRUE(run(24684, first));
    const std::vector<std::string> after = snapshot();
    EXPECT_EQ(all(WORK_SUB).size(), 1u);
    EXPECT_EQ(all(DATA_SUB).size(), 1u);
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), std::vector<std::string>{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), std::vector<std::string>{});
}

}  // namespace

namespace {

class ControlRemovalOrder : public ControlFixture, public ::testing::WithParamInterface<const char*> {
protected:
    ControlRemovalOrder() : ControlFixture(GetParam()) {}
};

// The undo of a subdivision entry's removal gives every relation back in its place, in each
// edition: the entry's sub-folders and OTHRS results, and the entries of its location record.
TEST_P(ControlRemovalOrder, anUndoneEntryRemovalGivesTheRelationsBackInTheirOrder)
{
    const std::vector<IPelna*> entries = addSubdivisions(3);
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t removed : {1u, 0u}) {
        SCOPED_TRACE(removed);
        const Texts rows = relationRows();
        const Texts before = snapshot();
        ASSERT_TRUE(run(24684, all(ENTRY)[removed]));
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(changes(rows, relationRows()), Texts{});
        EXPECT_EQ(changes(before, snapshot()), Texts{});
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ControlRemovalOrder, ::testing::Values("DEF_2003_3", "DEF_2004_6"),
                         [](const auto& info) { return std::string(info.param).substr(4, 4) + "_" + std::string(info.param).substr(9); });

}  // namespace
