// The land kind's choice lists, the river family's over the land classes: a subdivision folder's
// subdivision (every land class, lettered among the folders related to that class's folder type,
// none once its WORK path is set), its DATA folder after the WORK one; an OTHRS record is offered
// only subdivision folders named after a land class; a record's result names are its class's.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "rules/designbase/designcommonfunction.h"
#include "landfixture.h"
#include "rules/rules_land_100/landtypes.h"

using namespace brisco;
using namespace rules_land_100;

namespace {

using Entries = std::vector<std::string>;

class LandChoice : public landtest::LandFixture {};

TEST_F(LandChoice, aSubdivisionFolderIsOfferedEveryLandClassLetteredWithinItsFolderType)
{
    EXPECT_EQ(listOf(subdivision, 1073), Entries{});
    IPelna* fresh = make(KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), "新規");
    EXPECT_EQ(listOf(fresh, 1073), (Entries{"FUKUGE_B|FUKUGE_B", "KYOKAI_A|KYOKAI_A", "KYOSOK_A|KYOSOK_A",
                                            "TENKAN_A|TENKAN_A", "MENSEK_A|MENSEK_A", "ZUMEN_A|ZUMEN_A"}));
}

TEST_F(LandChoice, theDataFolderFollowsTheWorkFolderOrIsNone)
{
    EXPECT_EQ(listOf(subdivision, 1075), (Entries{"SURVEY/YOUCHI/DATA/FUKUGE_A|SURVEY/YOUCHI/DATA/FUKUGE_A", "|設定無し"}));
    set(subdivision, "測量記録フォルダパス名", "FUKUGE_A");
    EXPECT_EQ(listOf(subdivision, 1075), Entries{});
}

TEST_F(LandChoice, anOthrsRecordIsOfferedOnlySubdivisionFoldersNamedAfterALandClass)
{
    make(KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), "別名");
    make(KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), "SENKEI_A");
    IPelna* other = addRecord(othrs(), "用地図");
    EXPECT_EQ(listOf(other, 1091), Entries{"FUKUGE_A|FUKUGE_A"});
    EXPECT_EQ(listOf(dataRecord, 1091), Entries{"FUKUGE_A|FUKUGE_A"});
}

TEST_F(LandChoice, theResultNamesAreThoseOfTheRecordsClass)
{
    EXPECT_EQ(listOf(workRecord, 1089), Entries{"復元測量記録|復元測量記録"});
    EXPECT_EQ(listOf(dataRecord, 1089), Entries{"復元測量データ|復元測量データ"});
    EXPECT_EQ(listOf(addRecord(othrs(), "用地図"), 1089), (Entries{"用地測量その他資料|用地測量その他資料", "用地図|用地図"}));
}

}  // namespace
