#include "routefixture.h"

#include "rules/rules_route_100/routetypes.h"

namespace routetest {

const topotest::TopoEdition EDITION = {"100", "DEF_2003_3", "rules_route_100", &rules_route_100::KIND};

void RouteFixture::SetUp()
{
    TopoFixture::SetUp();
    subdivision = addSubdivision("SENKEI_A");
    ASSERT_NE(subdivision, nullptr);
    // The subdivision's class folders, made by the follow-up of its registration on both sides.
    workFolder = first(6095);
    dataFolder = first(6107);
    ASSERT_NE(workFolder, nullptr);
    ASSERT_NE(dataFolder, nullptr);
    workRecord = addResult(workFolder, subdivision, "線形決定記録", {"ONE.DAT", "TWO.DAT"});
    dataRecord = addResult(dataFolder, subdivision, "線形決定データ", {"LINE.SIM"});
    ASSERT_NE(workRecord, nullptr);
    ASSERT_NE(dataRecord, nullptr);
}

}  // namespace routetest
