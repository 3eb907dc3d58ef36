// Removal from the kind folder through the program's remove command: a record takes its result
// files along, a subdivision folder its class folder and its DATA and OTHRS records, the other
// records' subdivision information shifts and the folders that followed are lettered again; the
// last DATA record of a subdivision folder clears its DATA path. Each removal is one undo step.

#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "editfixture.h"
#include "rules/surveykind/kindobjects.h"

using namespace brisco;

namespace {

using topotest::Lines;
using topotest::SUBDIVISION;
using topotest::WORK_PATH;
using topotest::DATA_PATH;
using topotest::INFO;


class TopoRemove : public topotest::TopoEdits {};

TEST_P(TopoRemove, aRecordTakesItsResultFilesAlongInOneStep)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    IPelna* record = addResult(data(), folder, "数値地形図データ", {"DM001.DM", "DM002.DM"});
    ASSERT_TRUE(folder && record);
    ASSERT_EQ(children(record).size(), 2u);
    const Lines before = state();
    ASSERT_TRUE(remove(record));
    EXPECT_TRUE(children(data()).empty());
    expectOneStep(before, state());
}

TEST_P(TopoRemove, aSubdivisionFolderTakesItsClassFolderAndRecordsAndTheNextIsLetteredAgain)
{
    IPelna* first = addSubdivision("GENCHI_A");
    IPelna* second = addSubdivision("GENCHI_B");
    ASSERT_TRUE(first && second);
    IPelna* record = addResult(data(), first, "数値地形図データ", {"DM001.DM"});
    IPelna* other = addResult(othrs(), first, "その他資料", {});
    ASSERT_TRUE(record && other);
    // The class folder goes with its record and files.
    IPelna* classFolder = nullptr;
    for (IPelna* related : surveykind::relatedOfType(first, 6039))
        classFolder = related;
    ASSERT_NE(classFolder, nullptr);
    ASSERT_NE(addResult(classFolder, first, "現地測量記録", {"GN001.DAT", "GN002.DAT"}), nullptr);
    const Lines before = state();

    ASSERT_TRUE(remove(first));
    // The next folder takes the first letter, and its class folder the name.
    EXPECT_EQ(children(work()), (Lines{"6039 GENCHI_A"}));
    EXPECT_TRUE(children(data()).empty());
    EXPECT_TRUE(children(othrs()).empty());
    EXPECT_EQ(special(second, SUBDIVISION), "GENCHI_A");
    EXPECT_EQ(special(second, WORK_PATH), "SURVEY/CHIKEI/WORK/GENCHI_A");
    EXPECT_EQ(relations(second), (Lines{"6039 GENCHI_A"}));
    // Undo brings back the folder, its class folder in its place with its record and files, and
    // the letters; redo takes them once more.
    expectOneStep(before, state());
    ASSERT_TRUE(undo());
    EXPECT_EQ(changes(before, state()), Lines{});
}

// The folders after the removed one are lettered again while their class folders' records take
// the new subdivision, each of them read only while it is there.
TEST_P(TopoRemove, theMiddleOfThreeSubdivisionFoldersGoesAndTheLastIsLetteredAgain)
{
    std::vector<IPelna*> folders;
    for (const char* name : {"GENCHI_A", "GENCHI_B", "GENCHI_C"}) {
        IPelna* folder = addSubdivision(name);
        ASSERT_NE(folder, nullptr);
        IPelna* classFolder = nullptr;
        for (IPelna* related : surveykind::relatedOfType(folder, 6039))
            classFolder = related;
        ASSERT_NE(classFolder, nullptr);
        const std::string stem = std::string(name).substr(7);
        ASSERT_NE(addResult(classFolder, folder, "現地測量記録", {"GN" + stem + "1.DAT"}), nullptr);
        ASSERT_NE(addResult(classFolder, folder, "現地測量簿", {"GN" + stem + "2.DAT"}), nullptr);
        folders.push_back(folder);
    }
    const Lines before = state();
    ASSERT_TRUE(remove(folders[1]));
    EXPECT_EQ(children(work()), (Lines{"6039 GENCHI_A", "6039 GENCHI_B"}));
    EXPECT_EQ(special(folders[2], SUBDIVISION), "GENCHI_B");
    expectOneStep(before, state());
}

TEST_P(TopoRemove, theSubdivisionInformationOfTheOtherRecordsShiftsWithTheRemovedFolder)
{
    IPelna* first = addSubdivision("GENCHI_A");
    IPelna* second = addSubdivision("GENCHI_B");
    // Two records of OTHRS name the folders without a relation: the first loses its subdivision,
    // the second follows the shift and so the folder that now bears its name.
    IPelna* named = addRecord(othrs(), "名前だけ");
    IPelna* later = addRecord(othrs(), "後の名前");
    ASSERT_TRUE(first && second && named && later);
    const std::string info = vanto::DesignCommonFunction::getXMLSpecialElement(named, INFO);
    set(named, info, "GENCHI_A");
    set(later, info, "GENCHI_B");
    ASSERT_TRUE(remove(first));
    EXPECT_EQ(special(named, INFO), "");
    EXPECT_EQ(special(later, INFO), "GENCHI_A");
    EXPECT_EQ(relations(second), (Lines{"6039 GENCHI_A", "6064 後の名前"}));
}

TEST_P(TopoRemove, theLastDataRecordOfASubdivisionFolderClearsItsDataPath)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    set(folder, vanto::DesignCommonFunction::getXMLSpecialElement(folder, DATA_PATH), "SURVEY/CHIKEI/DATA");
    IPelna* record = addResult(data(), folder, "数値地形図データ", {});
    ASSERT_NE(record, nullptr);
    const Lines before = state();
    ASSERT_TRUE(remove(record));
    EXPECT_EQ(special(folder, DATA_PATH), "");
    expectOneStep(before, state());
}

INSTANTIATE_TEST_SUITE_P(Topo, TopoRemove, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

// 1.00 counts a record's files: a removed file leaves the count of those still there, whichever
// of them it was, and its undo gives the count back.
struct CountedRemoval {
    const char* name;
    std::vector<std::string> files;
    std::size_t removed;
};

void PrintTo(const CountedRemoval& removal, std::ostream* out)
{
    *out << removal.name;
}

class CountingEdition : public topotest::TopoFixture {
protected:
    CountingEdition() : TopoFixture(topotest::EDITIONS[0]) {}
};

class TopoCountedRemove : public topotest::KindEdits<CountingEdition>,
                          public ::testing::WithParamInterface<CountedRemoval> {};

TEST_P(TopoCountedRemove, theRecordCountsTheFilesStillThere)
{
    constexpr unsigned FILE_COUNT = 1097;
    const CountedRemoval& removal = GetParam();
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    IPelna* record = addResult(data(), folder, "数値地形図データ", removal.files);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(special(record, FILE_COUNT), std::to_string(removal.files.size()));
    std::vector<IPelna*> files;
    for (TreeNode* child = record->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        files.push_back(child->getReference());
    ASSERT_EQ(files.size(), removal.files.size());
    const Lines before = state();
    ASSERT_TRUE(remove(files[removal.removed]));
    EXPECT_EQ(special(record, FILE_COUNT), std::to_string(removal.files.size() - 1));
    expectOneStep(before, state());
    EXPECT_EQ(special(record, FILE_COUNT), std::to_string(removal.files.size() - 1));
}

const CountedRemoval COUNTED_REMOVALS[] = {
    {"theFirstOfTwo", {"DM001.DM", "DM002.DM"}, 0},
    {"theLastOfTwo", {"DM001.DM", "DM002.DM"}, 1},
    {"theLastOfThree", {"DM001.DM", "DM002.DM", "DM003.DM"}, 2},
    {"theOnlyOne", {"DM001.DM"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Topo100, TopoCountedRemove, ::testing::ValuesIn(COUNTED_REMOVALS),
                         [](const ::testing::TestParamInfo<CountedRemoval>& removal) { return removal.param.name; });

}  // namespace
