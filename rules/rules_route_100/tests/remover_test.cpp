// Removal from the route kind folder through the program's remove command: a subdivision folder
// takes its class folders inside WORK and inside DATA (with their records and files) and its OTHRS
// record, and the folder of its class that followed takes its letter; a record takes its files.
// Each removal is one undo step: undo and redo give back the tree, the records and the files.

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "rules/rules_topo_100/tests/editfixture.h"
#include "rules/surveykind/kindobjects.h"
#include "routefixture.h"

using namespace brisco;

namespace {

using topotest::Lines;

class RouteRemove : public topotest::KindEdits<routetest::RouteFixture> {};

TEST_F(RouteRemove, aSubdivisionFolderTakesItsClassFoldersOfBothSidesAndTheNextIsLetteredAgain)
{
    IPelna* second = addSubdivision("SENKEI_B");
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(children(work()), (Lines{"6095 SENKEI_A", "6095 SENKEI_B"}));
    ASSERT_EQ(children(data()), (Lines{"6107 SENKEI_A", "6107 SENKEI_B"}));
    IPelna* other = addResult(othrs(), subdivision, "路線測量その他資料", {"NOTE.PDF"});
    ASSERT_NE(other, nullptr);
    const Lines before = state();

    ASSERT_TRUE(remove(subdivision));
    EXPECT_EQ(children(work()), (Lines{"6095 SENKEI_A"}));
    EXPECT_EQ(children(data()), (Lines{"6107 SENKEI_A"}));
    EXPECT_TRUE(children(othrs()).empty());
    EXPECT_EQ(special(second, topotest::SUBDIVISION), "SENKEI_A");
    EXPECT_EQ(special(second, topotest::WORK_PATH), "SURVEY/ROSEN/WORK/SENKEI_A");
    EXPECT_EQ(special(second, topotest::DATA_PATH), "SURVEY/ROSEN/DATA/SENKEI_A");
    EXPECT_EQ(relations(second), (Lines{"6095 SENKEI_A", "6107 SENKEI_A"}));
    expectOneStep(before, state());
    // The class folders came back in their place, under their ids, related as before.
    ASSERT_TRUE(undo());
    EXPECT_EQ(changes(before, state()), Lines{});
    EXPECT_EQ(surveykind::relatedOfType(subdivision, 6095), (std::vector<IPelna*>{workFolder}));
    EXPECT_EQ(surveykind::relatedOfType(subdivision, 6107), (std::vector<IPelna*>{dataFolder}));
}

TEST_F(RouteRemove, aRecordOfEitherSideTakesItsFilesAlongInOneStep)
{
    for (IPelna* record : {dataRecord, workRecord}) {
        SCOPED_TRACE(record->getName());
        ASSERT_FALSE(children(record).empty());
        IPelna* folder = record->getTreeMainRef()->getParentNode()->getReference();
        const Lines before = state();
        ASSERT_TRUE(remove(record));
        EXPECT_TRUE(children(folder).empty());
        expectOneStep(before, state());
    }
}

}  // namespace
