// The boring logs 1.40 and 1.50 with the core-photo, soil-test and other-file folders of their
// generation beside them, from the shipped master set: BORING.XML's dependency holds, and a
// registered boring gets its data-sheet folder through the soil-test module of the generation; in
// 1.40 that is the stand-in of soil tests 1.10 with its own naming rule and image reader.

#include <algorithm>

#include "rules/rules_soiltest_110/imagereader.h"
#include "rules/rules_soiltest_110/namingrule.h"
#include "rules/rules_boring_130/tests/datasheetfixture.h"
#include "rules/rules_boring_130/tests/soiltestmanagers.h"
#include "rules/rules_boring_150/tests/laterboringfixture.h"

namespace {

using namespace boringtest;

constexpr unsigned OTHRS_FOLDER = 5022;
const std::string DEPENDENCY_FINDING = "依存関係|PIC,TEST,OTHRSとの依存関係が成立していません。|×|";

class LaterGeneration : public LaterBoring {
protected:
    void SetUp() override
    {
        const std::string tag = GetParam().tag;
        moreGuidelines = {{BORING_FOLDER, tag}, {PIC_FOLDER, tag}, {TEST_FOLDER, tag}, {OTHRS_FOLDER, tag}};
        ReportFixture::SetUp();
    }

    // The soil-test modules register their controllers and tree menu when they are loaded.
    void installManagers() override { installSoilTestManagers(); }

    void TearDown() override
    {
        ReportFixture::TearDown();
        removeSoilTestManagers();
    }
};

TEST_P(LaterGeneration, WithTheFoldersOfItsGenerationBesideItBoringXmlHasNoDependencyFinding)
{
    ASSERT_NE(first(PIC_FOLDER), nullptr);
    ASSERT_NE(first(TEST_FOLDER), nullptr);
    ASSERT_NE(first(OTHRS_FOLDER), nullptr);
    const std::vector<std::string> found = checkRun(factory());
    EXPECT_EQ(std::count(found.begin(), found.end(), DEPENDENCY_FINDING), 0) << ::testing::PrintToString(found);
}

TEST_P(LaterGeneration, ARegisteredBoringGetsItsDataSheetFolderThroughTheSoilTestModule)
{
    if (!v150()) {
        // the boring-log operators 1.40 ask the factory for the soil tests' naming rule
        EXPECT_TRUE(is<rules_soiltest_110::NamingRule>(factory()->createNamingRule(TEST_FOLDER)));
        EXPECT_TRUE(is<rules_soiltest_110::ImageReader>(factory()->createImageReader(TEST_FOLDER)));
    }
    IPelna* bed = registerBed("data1.xml", bedFixture());
    ASSERT_NE(bed, nullptr);
    const std::vector<IPelna*> folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders.front()->getName(), "BRG0001");
    EXPECT_TRUE(dynamic_cast<PelnaRelate&>(bed->getRole(ROLE_RELATE)).isRelate(folders.front()));
}

// A data sheet dropped on another boring's folder stands last there (1.50's with its store folder
// behind it); its removal is done as any other's, though in 1.40 no object follows it to ask the
// guideline's remover and the soil-test module hands out none of its own.
TEST_P(LaterGeneration, ADataSheetStandingLastInItsFolderIsRemoved)
{
    ASSERT_NE(registerBed("data1.xml", bedFixture()), nullptr);
    ASSERT_NE(registerBed("data2.xml", bedFixture()), nullptr);
    const std::vector<IPelna*> folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 2u);
    pelna::ScriptedMessageBox answers;
    IPelna* sheet = registerInto(DATASHEET_FOLDER, "sheet.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_NE(sheet, nullptr);
    auto* move = new veltro::CommandParameter({pelnatest::PRODUCT, 32803, 1});
    move->setTarget(new unsigned(sheet->getID()));
    move->setParameter("ParentObjectID", new unsigned(folders.back()->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32803, move));
    ASSERT_EQ(sheet->getTreeMainRef()->getParentNode(), folders.back()->getTreeMainRef());
    // 1.50's sheet has its store folder behind it.
    if (!v150()) {
        ASSERT_EQ(sheet->getTreeMainRef()->getNextSibling(), nullptr) << "the sheet stands last";
    }
    auto* removal = new veltro::CommandParameter({pelnatest::PRODUCT, 24684, 1});
    removal->setTarget(new unsigned(sheet->getID()));
    EXPECT_TRUE(veltro::processCommandWithParameter(24684, removal));
    EXPECT_TRUE(all(DATASHEET_FILE).empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, LaterGeneration, ::testing::ValuesIn(LATER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
