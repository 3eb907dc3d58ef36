// The soil-test class master read through its operator (all entries, test codes found anywhere
// in an entry's code, appended behind what the caller holds) and the data-sheet item extractors
// (the element the data-sheet schema names for a code, its text as it stands, the kinds made).

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "rules/rules_soiltest_120/boringtestclassmasteroperator.h"
#include "rules/rules_soiltest_120/datasheetinfo.h"
#include "rules/rules_soiltest_120/idatasheetfilereader.h"

namespace {

using namespace soiltest120;
using rules_soiltest_120::BoringTestClassMasterOperator;
using rules_soiltest_120::DataSheetInfo;
using rules_soiltest_120::DataSheetInfoFactory;
using rules_soiltest_120::DataSheetItem;

using SoilTest120ClassMaster = SoilTest120Project;

std::vector<std::string> codesOf(const std::vector<brisco::MasterData>& entries)
{
    std::vector<std::string> codes;
    for (const brisco::MasterData& entry : entries)
        codes.push_back(entry.getParam(BoringTestClassMasterOperator::BRG_TESTCODE).toString());
    return codes;
}

TEST_F(SoilTest120ClassMaster, TestCodesAreFoundAnywhereInAnEntrysCodeInMasterOrder)
{
    auto* masters = fetchManager<CommonMasterManager>(pelnatest::PRODUCT, CommonMasterManager::MANAGER_ID);
    BoringTestClassMasterOperator master(masters->getMaster({pelnatest::PRODUCT, 102}), false);
    ASSERT_TRUE(master.initData());
    std::vector<brisco::MasterData> all;
    const unsigned count = master.getMasterData(all);
    ASSERT_EQ(count, all.size());
    ASSERT_GE(count, 13u);
    EXPECT_EQ(codesOf(all).front(), "A1202");
    struct Case {
        const char* code;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"A1202", {"A1202"}},
        // Not only the codes that begin with it.
        {"052", {"B0520", "B0521"}},
        {"14", {"B1314", "B1421"}},
        {"a1202", {}},
        {"X", {}},
    };
    for (const Case& c : cases) {
        std::vector<brisco::MasterData> found;
        EXPECT_EQ(master.getTestName(c.code, found), c.found.size()) << c.code;
        EXPECT_EQ(codesOf(found), c.found) << c.code;
    }
    // An empty code finds every entry; what the vector held stays in front.
    std::vector<brisco::MasterData> held = {all.back()};
    EXPECT_EQ(master.getTestName("", held), count);
    ASSERT_EQ(held.size(), count + 1);
    EXPECT_EQ(codesOf(held).front(), codesOf(all).back());
    EXPECT_EQ(master.getMasterData(held), count);
    EXPECT_EQ(held.size(), 2 * count + 1);
    for (const brisco::MasterData& entry : all) {
        EXPECT_FALSE(entry.getParam(BoringTestClassMasterOperator::BRG_TESTNAME).toString().empty());
        EXPECT_FALSE(entry.getParam(BoringTestClassMasterOperator::BRG_DTDFILE).toString().empty());
    }
}

TEST(SoilTest120DataSheetInfo, OnlyTheListedKindsMakeAnExtractor)
{
    DataSheetInfoFactory factory;
    for (unsigned kind : {1009u, 1010u, 1011u, 1012u, 1050u, 1051u, 1052u, 1053u, 1055u, 1079u, 1081u, 1082u, 1112u,
                          1116u, 1120u}) {
        std::unique_ptr<DataSheetInfo> info(factory.createInfo(static_cast<DataSheetItem>(kind)));
        EXPECT_NE(info, nullptr) << kind;
    }
    for (unsigned kind : {1008u, 1013u, 1054u, 1056u, 1080u, 1083u, 1111u, 1121u, 0u}) {
        std::unique_ptr<DataSheetInfo> info(factory.createInfo(static_cast<DataSheetItem>(kind)));
        EXPECT_EQ(info, nullptr) << kind;
    }
}

// The extractor's lookup, open to the test.
class OpenInfo : public rules_soiltest_120::DataSheetInfo_PickInfo {
public:
    using DataSheetInfo_PickInfo::DataSheetInfo_PickInfo;
    std::string plain() { return extract(m_kind); }
};

TEST_F(SoilTest120ClassMaster, AnItemIsTheTextOfTheElementTheDataSheetSchemaNames)
{
    const fs::path sheet = root / "source" / "TS001001.XML";
    writeFile(sheet, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><T_IND><経度_度>139</経度_度><経度_度>140</経度_度>"
                     "<緯度_度/><緯度_分> 30 </緯度_分><経度_分>1</経度_分><経度_秒>2</経度_秒><緯度_秒>x</緯度_秒></T_IND>");
    rules_soiltest_120::IDataSheetFileReader::Document document;
    ASSERT_TRUE(document.load(sheet.string(), false));
    struct Case {
        unsigned kind;
        const char* version;
        const char* text;
        const char* pick;
    };
    const Case cases[] = {
        // The first element of the name.
        {1011, "2.00", "139", ""},
        // An empty element and a missing one.
        {1010, "2.00", "", "乱さない試料"},
        {1055, "2.00", "", "乱さない試料"},
        // The text as it stands, not trimmed.
        {1050, "2.00", " 30 ", ""},
        {1052, "2.00", "1", "乱した試料"},
        {1053, "2.00", "2", ""},
        {1051, "2.00", "x", "乱さない試料"},
        // A schema version the masters lack.
        {1011, "9.99", "", "乱さない試料"},
    };
    XcsXmlDocument loaded = document.getDocument();
    for (const Case& c : cases) {
        OpenInfo info(static_cast<DataSheetItem>(c.kind));
        info.setVerNo(c.version);
        info.setXmlDoc(&loaded);
        EXPECT_EQ(info.plain(), c.text) << c.kind << " " << c.version;
        EXPECT_EQ(info.action(), c.pick) << c.kind << " " << c.version;
    }
}

}  // namespace
