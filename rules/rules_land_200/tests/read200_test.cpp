// Reading the land kind of 2.00 back: its project-file section brings back every record, file and
// value of both sides and is written again the same; a delivered YOUCHI.XML of 2.0 registers the
// files of both sides and the sixth class; broken, hostile or foreign input changes nothing.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "land200fixture.h"
#include "rules/rules_land_100/landtypes.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_land_100;

namespace {

class Land200Read : public land200test::Land200Fixture {
protected:
    void SetUp() override
    {
        land200test::Land200Fixture::SetUp();
        set(first(KIND.xml), "受注者説明文", "用地測量の成果");
    }
};

TEST_F(Land200Read, theSectionBringsBackEveryRecordFileAndValueAndIsWrittenAgainTheSame)
{
    const std::set<std::string> before = records();
    ASSERT_EQ(before.size(), 6u);
    const fs::path saved = saveAndOpen("first.qds");
    EXPECT_EQ(records(), before);
    const fs::path again = saveAndOpen("second.qds");
    ASSERT_FALSE(kindSection(saved).empty());
    EXPECT_NE(kindSection(saved).find("DTD_version=\"2.0\""), std::string::npos);
    EXPECT_EQ(kindSection(again), kindSection(saved));
}

TEST_F(Land200Read, aDeliveredYouchiXmlRegistersTheFilesOfBothSidesAndTheSixthClass)
{
    emptyProject({"FUKUGE_A", "KYOSOK_A"});
    const fs::path xml = deliver(root / "medium",
                                 record("WORK", "FUKUGE_A", "復元測量記録", {"FKAREC01.DAT"}) +
                                     record("DATA", "FUKUGE_A", "復元測量データ", {"FKADAT01.SIM"}) +
                                     record("WORK", "KYOSOK_A", "境界測量記録", {"KSAREC01.DAT"}),
                                 {"WORK/FUKUGE_A/FKAREC01.DAT", "DATA/FUKUGE_A/FKADAT01.SIM", "WORK/KYOSOK_A/KSAREC01.DAT"});
    ASSERT_TRUE(readPart(xml));
    ASSERT_EQ(all(6161).size(), 1u);
    EXPECT_EQ(pathOf(all(6161).front()), (xml.parent_path() / "WORK" / "FUKUGE_A" / "FKAREC01.DAT").string());
    ASSERT_EQ(all(6176).size(), 1u);
    EXPECT_EQ(pathOf(all(6176).front()), (xml.parent_path() / "DATA" / "FUKUGE_A" / "FKADAT01.SIM").string());
    ASSERT_EQ(all(6193).size(), 1u);
    EXPECT_EQ(value(first(KIND.xml), "受注者説明文"), "納品");
}

TEST_F(Land200Read, aBrokenHostileOrForeignManagementFileChangesNothing)
{
    emptyProject({"FUKUGE_A"});
    expectBadInputChangesNothing();
}

}  // namespace
