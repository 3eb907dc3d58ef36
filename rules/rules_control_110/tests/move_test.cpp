// Moving a subdivision entry of the control-point kind: its WORK sub-folder goes along, each entry's
// letter follows its new place, every result of an entry carries that entry's letter however many
// results and files it holds, and undo and redo restore the tree, the records, the relations and
// the files exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controlfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/win/messagebox.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;
constexpr unsigned FILE_MOVE = 32803;

class ControlMove : public ControlFixture {
protected:
    ControlMove() : ControlFixture("DEF_2003_3") {}

    // A subdivision entry with two WORK results of two files each and one DATA result of two files.
    IPelna* filled(const std::string& name)
    {
        IPelna* entry = addEntry(name);
        if (!entry)
            return nullptr;
        IPelna* workSub = all(WORK_SUB).back();
        IPelna* dataSub = all(DATA_SUB).back();
        IPelna* book = addResult(workSub, "観測手簿");
        IPelna* note = addResult(workSub, "観測記簿");
        IPelna* table = addResult(dataSub, "成果表");
        if (!book || !note || !table)
            return nullptr;
        for (IPelna* result : {book, note, table}) {
            for (const char* suffix : {"1.pdf", "2.pdf"}) {
                if (!addFile(result, name + result->getName() + suffix))
                    return nullptr;
            }
        }
        return entry;
    }

    bool move(IPelna* moved, IPelna* before)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_MOVE, 1});
        bag->setTarget(new unsigned(moved->getID()));
        bag->setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        return veltro::processCommandWithParameter(FILE_MOVE, bag);
    }

    // The results related to the entry, each as "sub-folder: subdivision folder name | subdivision".
    Texts resultsOf(IPelna* entry)
    {
        Texts found;
        for (IPelna* result : all(WORK_RESULT)) {
            if (related(entry, result))
                found.push_back(describe(result));
        }
        for (IPelna* result : all(DATA_RESULT)) {
            if (related(entry, result))
                found.push_back(describe(result));
        }
        return found;
    }

    bool related(IPelna* entry, IPelna* result)
    {
        const Texts names = relations(entry);
        const std::string line = std::to_string(result->getType().pelnaID) + " " + result->getName();
        if (std::find(names.begin(), names.end(), line) == names.end())
            return false;
        // Results of one name stand in every sub-folder: the relation is the entry's own.
        for (const std::string& owner : relations(result)) {
            if (owner == std::to_string(ENTRY) + " " + entry->getName())
                return true;
        }
        return false;
    }

private:
    std::string describe(IPelna* result)
    {
        IPelna* folder = result->getTreeMainRef()->getParentNode()->getReference();
        return folder->getName() + ": " + special(result, 1088) + " | " + special(result, 1091);
    }
};

TEST_F(ControlMove, everyResultOfAMovedEntryTakesItsEntrysLetterAndUndoRedoRestoreAll)
{
    IPelna* a = filled("基準点測量細区分A");
    IPelna* b = filled("基準点測量細区分B");
    IPelna* c = filled("基準点測量細区分C");
    ASSERT_TRUE(a && b && c);
    const Texts before = snapshot();
    ASSERT_TRUE(move(c, a));

    ASSERT_EQ(all(ENTRY), (std::vector<IPelna*>{c, a, b}));
    EXPECT_EQ(special(c, 1073), "基準点測量細区分A");
    EXPECT_EQ(special(a, 1073), "基準点測量細区分B");
    EXPECT_EQ(special(b, 1073), "基準点測量細区分C");
    // Each entry keeps its three results; they and their sub-folders carry the entry's new letter.
    const struct {
        IPelna* entry;
        const char* letter;
    } cases[] = {{c, "A"}, {a, "B"}, {b, "C"}};
    for (const auto& e : cases) {
        const std::string folder = std::string("KITEN_") + e.letter;
        const std::string line = folder + ": " + folder + " | 基準点測量細区分" + e.letter;
        EXPECT_EQ(resultsOf(e.entry), (Texts{line, line, line})) << e.letter;
    }
    EXPECT_EQ(all(WORK_SUB).front()->getName(), "KITEN_A") << "the moved entry's WORK sub-folder went first";
    const Texts after = snapshot();

    expectUndoRedo(before, after);
}

}  // namespace

namespace {

// Entries of two areas, each with WORK, DATA and OTHRS results: the move re-letters only what
// carries a letter, the check finds what it found before, and undo and redo give each state back.
TEST_F(ControlMove, aMovedEntryWithAreasAndOthrsResultsLeavesTheCheckCleanAndUndoesExactly)
{
    const std::vector<IPelna*> entries = addSubdivisions(3);
    ASSERT_EQ(entries.size(), 3u);
    ASSERT_TRUE(locateEntries());
    const Texts findings = check();
    const Texts before = snapshot();
    ASSERT_TRUE(move(entries[2], entries[0]));

    EXPECT_EQ(all(ENTRY), (std::vector<IPelna*>{entries[2], entries[0], entries[1]}));
    EXPECT_EQ(check(), findings);
    // Each OTHRS result names its entry's new subdivision and still no sub-folder.
    const char* const letters = "ABC";
    for (std::size_t place = 0; place < 3; ++place) {
        IPelna* entry = all(ENTRY)[place];
        const std::string subdivision = std::string("基準点測量細区分") + letters[place];
        EXPECT_EQ(special(entry, 1073), subdivision);
        std::size_t own = 0;
        for (IPelna* other : all(OTHRS_RESULT)) {
            if (!related(entry, other))
                continue;
            ++own;
            EXPECT_EQ(special(other, 1091), subdivision) << other->getName();
            EXPECT_EQ(special(other, 1088), "") << other->getName();
        }
        EXPECT_EQ(own, 1u) << subdivision;
    }
    const Texts after = snapshot();
    expectUndoRedo(before, after);
    EXPECT_EQ(check(), findings);
}

}  // namespace

namespace {

// A WORK result dragged into another entry's sub-folder would be delivered into that folder while
// its record names its own: the move is refused with a message and leaves everything as it was.
TEST_F(ControlMove, aResultDraggedIntoAnotherEntrysSubFolderIsRefusedAndLeavesAllAsItWas)
{
    IPelna* a = filled("基準点測量細区分A");
    IPelna* b = filled("基準点測量細区分B");
    ASSERT_TRUE(a && b);
    IPelna* result = all(WORK_RESULT).front();
    IPelna* otherFolder = all(WORK_SUB).back();
    ASSERT_EQ(otherFolder->getName(), "KITEN_B");
    const Texts before = snapshot();
    const Texts findings = check();
    std::vector<std::string> shown;
    auto previous = pelna::setMessageBoxAnswerer([&shown](const pelna::MessageBoxRequest& request) {
        shown.push_back(request.text);
        return IDOK;
    });
    auto* bag = new veltro::CommandParameter({PRODUCT, FILE_MOVE, 1});
    bag->setTarget(new unsigned(result->getID()));
    bag->setParameter("ParentObjectID", new unsigned(otherFolder->getID()), nullptr);
    const bool moved = veltro::processCommandWithParameter(FILE_MOVE, bag);
    pelna::setMessageBoxAnswerer(previous);

    EXPECT_FALSE(moved);
    EXPECT_EQ(shown, Texts{"成果は測量細区分フォルダ名のフォルダ「KITEN_A」の中にだけ移動できます。"});
    EXPECT_EQ(changes(before, snapshot()), Texts{});
    EXPECT_EQ(check(), findings);
    // Moving within its own sub-folder stays a move like any other.
    IPelna* sibling = all(WORK_RESULT)[1];
    ASSERT_TRUE(move(sibling, result));
    EXPECT_EQ(all(WORK_RESULT).front(), sibling);
}

}  // namespace
