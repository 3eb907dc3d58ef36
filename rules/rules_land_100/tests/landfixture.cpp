#include "landfixture.h"

#include "rules/rules_land_100/landtypes.h"

namespace landtest {

const topotest::TopoEdition EDITION = {"100", "DEF_2003_3", "rules_land_100", &rules_land_100::KIND};

void LandFixture::SetUp()
{
    TopoFixture::SetUp();
    subdivision = addSubdivision("FUKUGEN_A");
    ASSERT_NE(subdivision, nullptr);
    set(subdivision, "測量成果フォルダパス名", "SURVEY/YOUCHI/DATA/FUKUGEN_A");
    workFolder = first(6159);
    dataFolder = first(6174);
    ASSERT_NE(workFolder, nullptr);
    ASSERT_NE(dataFolder, nullptr);
    workRecord = addResult(workFolder, subdivision, "復元測量記録", {"ONE.DAT", "TWO.DAT"});
    dataRecord = addResult(dataFolder, subdivision, "復元測量データ", {"LAND.SIM"});
    ASSERT_NE(workRecord, nullptr);
    ASSERT_NE(dataRecord, nullptr);
}

}  // namespace landtest
