// The kind a version stands on: which types are class folders, records and result files, for the
// topographic kind (DATA holds its own records) and for a kind with class folders inside DATA as
// well (the shape of the route and land kinds), whose OTHRS records are not numbered after their
// folder.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/rules_topo_100/topotypes.h"

using namespace rules_topo_100;

namespace {

// Types of this shape only: folder, XML, schema, subdivision, WORK, DATA, OTHRS.
const TopoKind SIDES_KIND = {"SIDES", 40, 7000, 7010, 7011, 7012, 7001, 7002, 7003, 0, 0, 7030, 7031, {7020, 7023}};
const TopoVersion SIDES_VERSION = {"SURV_DATA", "1.0", {7013, 7016}, false, false, &SIDES_KIND};

TEST(TopoKinds, theTopographicKindListsItsWorkClassesThenDataAndOthrs)
{
    const TopoVersion& version = VERSION_100;
    EXPECT_EQ(version.kind, &CHIKEI_KIND);
    const std::vector<unsigned> folders = version.recordFolders();
    ASSERT_EQ(folders.size(), 9u);
    EXPECT_EQ(folders[7], CHIKEI_KIND.data);
    EXPECT_EQ(folders[8], CHIKEI_KIND.othrs);
    EXPECT_EQ(version.recordOf(CHIKEI_KIND.data), CHIKEI_KIND.dataRecord);
    EXPECT_EQ(version.fileOf(CHIKEI_KIND.othrs), CHIKEI_KIND.othrsFile);
    EXPECT_TRUE(version.isRecord(CHIKEI_KIND.dataRecord));
    EXPECT_TRUE(version.isFile(CHIKEI_KIND.othrsFile));
    EXPECT_FALSE(version.isDataFolder(CHIKEI_KIND.data));
    EXPECT_EQ(version.dataFileTypes(), std::set<unsigned>{CHIKEI_KIND.dataFile});
    EXPECT_FALSE(version.isRecord(CHIKEI_KIND.subdivision));
    EXPECT_FALSE(version.isFile(0));
}

TEST(TopoKinds, aKindWithClassFoldersInsideDataCountsThemOnTheDataSide)
{
    const TopoVersion& version = SIDES_VERSION;
    EXPECT_EQ(version.recordFolders(), (std::vector<unsigned>{7013, 7016, 7020, 7023, 7003}));
    EXPECT_EQ(version.recordTypes(), (std::set<unsigned>{7014, 7017, 7021, 7024, 7030}));
    EXPECT_EQ(version.fileTypes(), (std::set<unsigned>{7015, 7018, 7022, 7025, 7031}));
    EXPECT_EQ(version.workFileTypes(), (std::set<unsigned>{7015, 7018}));
    EXPECT_EQ(version.dataFileTypes(), (std::set<unsigned>{7022, 7025}));

    struct Case {
        unsigned type;
        bool work, data, record, file;
    };
    const Case cases[] = {
        {7013, true, false, false, false}, {7020, false, true, false, false}, {7021, false, false, true, false},
        {7025, false, false, false, true}, {7030, false, false, true, false}, {7031, false, false, false, true},
        // DATA itself holds no records here, so the types after it are nothing of the kind's.
        {7002, false, false, false, false}, {7004, false, false, false, false}, {7005, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(version.isWorkFolder(c.type), c.work);
        EXPECT_EQ(version.isDataFolder(c.type), c.data);
        EXPECT_EQ(version.isClassFolder(c.type), c.work || c.data);
        EXPECT_EQ(version.isRecord(c.type), c.record);
        EXPECT_EQ(version.isFile(c.type), c.file);
    }
}

}  // namespace
