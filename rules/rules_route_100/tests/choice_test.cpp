// The route kind's choice lists: a subdivision folder's subdivision (every class, lettered after
// the earlier subdivision folders of its class, none once its WORK path is set), area number and
// DATA folder; a record's subdivision information and result name; other elements the schema's.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_route_100/routetypes.h"
#include "routefixture.h"

using namespace brisco;
using namespace rules_route_100;

namespace {

using Entries = std::vector<std::string>;

class RouteChoice : public routetest::RouteFixture {};

TEST_F(RouteChoice, aSubdivisionFolderIsOfferedEveryClassLetteredAfterTheEarlierFoldersOfItsClass)
{
    // The fixture's folder has its WORK path: nothing more is offered for it.
    EXPECT_EQ(listOf(subdivision, 1073), Entries{});
    IPelna* fresh = make(KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), "新規");
    EXPECT_EQ(listOf(fresh, 1073), (Entries{"SENKEI_B|SENKEI_B", "CHUSIN_A|CHUSIN_A", "JUDAN_A|JUDAN_A", "ODAN_A|ODAN_A"}));
}

TEST_F(RouteChoice, theDataFolderIsTheDataPathWithTheLastPartOfTheWorkPathOrNone)
{
    EXPECT_EQ(listOf(subdivision, 1075), (Entries{"SURVEY/ROSEN/DATA/SENKEI_A|SURVEY/ROSEN/DATA/SENKEI_A", "|設定無し"}));
    set(subdivision, "測量記録フォルダパス名", "SENKEI_A");
    EXPECT_EQ(listOf(subdivision, 1075), Entries{});
}

TEST_F(RouteChoice, theAreaNumbersAreThoseOfTheLocationRecords)
{
    IPelna* area = make(6003, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, survey(), "本町地区", kind());
    set(area, vanto::DesignCommonFunction::getXMLSpecialElement(area, 1071), "7");
    EXPECT_EQ(listOf(subdivision, 1076), Entries{"7|7"});
}

TEST_F(RouteChoice, anOthrsRecordIsOfferedTheSubdivisionFoldersAndAClassRecordItsOwnValue)
{
    make(KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), "別名");
    IPelna* other = addRecord(othrs(), "路線図");
    EXPECT_EQ(listOf(other, 1091), Entries{"SENKEI_A|SENKEI_A"});
    EXPECT_EQ(listOf(dataRecord, 1091), Entries{"SENKEI_A|SENKEI_A"});
    set(workRecord, "測量細区分情報", "");
    EXPECT_EQ(listOf(workRecord, 1091), Entries{"|"});
}

TEST_F(RouteChoice, theResultNamesAreThoseOfTheRecordsClass)
{
    EXPECT_EQ(listOf(workRecord, 1089), Entries{"線形決定記録|線形決定記録"});
    EXPECT_EQ(listOf(dataRecord, 1089), Entries{"線形決定データ|線形決定データ"});
    EXPECT_EQ(listOf(addRecord(othrs(), "路線図"), 1089),
              (Entries{"路線測量その他資料|路線測量その他資料", "路線図|路線図"}));
}

}  // namespace
