// The choice lists of the soil-test records 1.20: a data sheet's sample numbers come from its
// boring's BED 2.10 file, its test codes from the class master; other elements get the core's.

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include <memory>

#include "core/rules/icomboselectdatacreater.h"
#include "rules/rules_soiltest_120/comboselectdatacreater.h"

namespace {

using namespace soiltest120;

using SoilTest120Choices = SoilTest120Project;

std::vector<std::string> shown(const std::list<brisco::SelectListItem>& choices)
{
    std::vector<std::string> texts;
    for (const brisco::SelectListItem& choice : choices)
        texts.push_back(choice.data + "=" + choice.display);
    return texts;
}

TEST_F(SoilTest120Choices, SampleNumbersComeFromTheBoringsFileAndTestCodesFromTheClassMaster)
{
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    ASSERT_TRUE(registerFolder(36867));
    IPelna* folders[] = {all(DATASHEET_FOLDER).front(), all(DATASHEET_FOLDER).back()};
    std::vector<IPelna*> sheets;
    for (IPelna* folder : folders) {
        const fs::path file = root / "source" / ("sheet" + std::to_string(folder->getID()) + ".pdf");
        writeFile(file, "%PDF-1.4\n%%EOF\n");
        ASSERT_TRUE(run(24682, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Path", new std::string(file.string()), nullptr);
            bag.setTarget(new unsigned(folder->getID()));
        }));
        sheets.push_back(all(DATASHEET_FILE).back());
    }
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<brisco::IComboSelectDataCreater> lists(rules->createComboSelectDataCreater(TEST_FOLDER));
    ASSERT_NE(dynamic_cast<rules_soiltest_120::ComboSelectDataCreater*>(lists.get()), nullptr);

    std::list<brisco::SelectListItem> choices = {{"stale", "stale"}};
    // The BED 2.10 file of the boring's folder; a site folder has none.
    EXPECT_EQ(lists->getSelectList(sheets[0], "試料番号", choices), 1u);
    EXPECT_EQ(shown(choices), std::vector<std::string>{"T-1=T-1"});
    EXPECT_EQ(lists->getSelectList(sheets[1], "試料番号", choices), 0u);
    EXPECT_TRUE(choices.empty());

    const unsigned codes = lists->getSelectList(sheets[1], "試験コード", choices);
    ASSERT_GE(codes, 13u);
    ASSERT_EQ(choices.size(), codes);
    EXPECT_EQ(shown(choices).front(), "A1202=A1202");
    EXPECT_EQ(shown(choices).back(), "B1421=B1421");

    // An element the module does not compute gets the core's list, here none.
    std::list<brisco::SelectListItem> core;
    const unsigned plain = lists->brisco::IComboSelectDataCreater::getSelectList(sheets[0], "試験者", core);
    EXPECT_EQ(lists->getSelectList(sheets[0], "試験者", choices), plain);
    EXPECT_EQ(shown(choices), shown(core));
}

}  // namespace
