// Reading the land kind back with the route kind's readers over the land types: its project-file
// section brings back every record, file and value of both sides and is written again the same; a
// delivered YOUCHI.XML registers the files of both sides (the sixth class's too); a section of the
// wrong root, broken, hostile or foreign input changes nothing.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/rules/irule.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "landfixture.h"
#include "rules/rules_land_100/landtypes.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_land_100;

namespace {

using topotest::PRODUCT;

class LandRead : public landtest::LandFixture {
protected:
    void SetUp() override
    {
        LandFixture::SetUp();
        set(first(KIND.xml), "受注者説明文", "用地測量の成果");
    }

    void emptyProject() { SidesFixture::emptyProject({"FUKUGE_A", "KYOSOK_A"}); }
};

TEST_F(LandRead, theSectionBringsBackEveryRecordFileAndValueAndIsWrittenAgainTheSame)
{
    const std::set<std::string> before = records();
    // The management file, two records and three files.
    ASSERT_EQ(before.size(), 6u);
    const fs::path saved = saveAndOpen("first.qds");
    EXPECT_EQ(records(), before);
    const fs::path again = saveAndOpen("second.qds");
    ASSERT_FALSE(kindSection(saved).empty());
    EXPECT_EQ(kindSection(again), kindSection(saved));
}

TEST_F(LandRead, aSectionRootedInTheKindsNameChangesNothing)
{
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const std::vector<std::string> before = snapshot();
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("YOUCHI");
    XcsXmlNode root = document.getDocumentElement();
    root.appendChild(document.createElement("測量成果情報"));
    EXPECT_FALSE(reader->action(root, true));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LandRead, aDeliveredYouchiXmlRegistersTheFilesOfBothSidesAndTheSixthClass)
{
    emptyProject();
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
    EXPECT_EQ(all(6175).front()->getName(), "復元測量データ");
    EXPECT_EQ(value(first(KIND.xml), "受注者説明文"), "納品");
}

// The results past their type's maximum are left out, and the read says so once, with their number.
TEST_F(LandRead, resultsPastTheMaximumAreToldInOneLineWithTheirNumber)
{
    emptyProject();
    constexpr std::size_t DELIVERED = 1003;
    std::string records;
    for (std::size_t i = 1; i <= DELIVERED; ++i)
        records += record("DATA", "FUKUGEN_A", "復元測量データ" + std::to_string(i), {"FKADAT01.SIM"});
    const fs::path xml = deliver(root / "medium", records, {"DATA/FUKUGEN_A/FKADAT01.SIM"});
    window.log.clear();
    readPart(xml);
    const std::size_t kept = all(6175).size();
    ASSERT_LT(kept, DELIVERED);
    std::vector<std::string> limits;
    for (const auto& entry : window.log)
        if (entry.content == "仮想ファイルの登録数が上限を超えました。")
            limits.push_back(entry.remarks);
    EXPECT_EQ(limits, std::vector<std::string>{std::to_string(DELIVERED - kept) + "件の仮想ファイルを登録しませんでした。"});
    // Every record names itself apart: none is told as a repeated name.
    std::size_t repeated = 0;
    for (const auto& entry : window.log)
        repeated += entry.content == "既に同種類の成果品名称が登録されています。" ? 1 : 0;
    EXPECT_EQ(repeated, 0u);
}

// Records of one result class in one subdivision folder: each keeps the name it was delivered
// with, and a name is said to repeat only where two records' own names do.
TEST_F(LandRead, recordsOfOneClassKeepTheirNamesAndOnlyARealRepeatIsTold)
{
    struct Case {
        const char* what;
        std::vector<std::string> delivered;
        std::vector<std::string> names;
        std::size_t told;
    };
    const Case cases[] = {
        {"names of their own", {"復元測量データ", "復元測量データ2", "復元測量データ3"},
         {"復元測量データ", "復元測量データ2", "復元測量データ3"}, 0},
        {"the first named apart from its class", {"一回目", "二回目"}, {"復元測量データ", "二回目"}, 0},
        {"one name twice", {"復元測量データ", "復元測量データ"}, {"復元測量データ", "復元測量データ"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyProject();
        std::string records;
        std::vector<std::string> files;
        for (std::size_t i = 0; i < c.delivered.size(); ++i) {
            const std::string file = "FKADAT0" + std::to_string(i + 1) + ".SIM";
            records += record("DATA", "FUKUGE_A", c.delivered[i], {file});
            files.push_back("DATA/FUKUGE_A/" + file);
        }
        const fs::path xml = deliver(root / "medium", records, files);
        window.log.clear();
        ASSERT_TRUE(readPart(xml));
        std::vector<std::string> names;
        for (IPelna* entry : all(6175))
            names.push_back(entry->getName());
        EXPECT_EQ(names, c.names);
        std::size_t told = 0;
        for (const auto& entry : window.log)
            told += entry.content == "既に同種類の成果品名称が登録されています。" ? 1 : 0;
        EXPECT_EQ(told, c.told);
        fs::remove_all(root / "medium");
    }
}

TEST_F(LandRead, aBrokenHostileOrForeignManagementFileChangesNothing)
{
    emptyProject();
    expectBadInputChangesNothing();
}

}  // namespace
