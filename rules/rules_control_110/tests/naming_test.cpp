// Delivery names of the control-point kind: a subdivision entry's letter follows its place among
// the entries (A to Z, then 1 to 9, then none), and a pattern's run of "#" takes the serial,
// zero-padded to the run's width.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controlfixture.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "rules/rules_control_110/rule.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"

using namespace brisco;
using namespace controltest;

namespace {

struct Filled {
    const char* pattern;
    unsigned number;
    const char* name;
};

class ControlRegulationString : public ::testing::TestWithParam<Filled> {};

TEST_P(ControlRegulationString, fillsTheSerialIntoTheRunOfHashes)
{
    surveykind::NamingRule naming(rules_control_110::Rule::getInstance());
    EXPECT_EQ(naming.getRegulationString(GetParam().pattern, GetParam().number), GetParam().name);
}

const Filled kFilled[] = {
    {"ABC##.txt", 7, "ABC07.txt"},
    {"ABC##.txt", 123, "ABC123.txt"},
    {"W1A###.PDF", 3, "W1A003.PDF"},
    {"OZ####", 12, "OZ0012"},
    {"ABC.txt", 7, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ControlRegulationString, ::testing::ValuesIn(kFilled));

class ControlNaming : public ControlFixture {
protected:
    ControlNaming() : ControlFixture("DEF_2003_3") {}
};

TEST_F(ControlNaming, theSubdivisionLetterRunsFromAToZThenOneToNineThenNone)
{
    std::vector<IPelna*> entries;
    for (int i = 1; i <= 35; ++i) {
        IPelna* entry = addEntry("細区分" + std::to_string(i));
        ASSERT_NE(entry, nullptr) << i;
        entries.push_back(entry);
    }
    EXPECT_EQ(entries[0]->getImageName(), "基準点測量細区分A");
    EXPECT_EQ(entries[25]->getImageName(), "基準点測量細区分Z");
    EXPECT_EQ(entries[26]->getImageName(), "基準点測量細区分1");
    EXPECT_EQ(entries[34]->getImageName(), "基準点測量細区分9");
    // A 36th has no letter and so no subdivision: its registration is refused and leaves nothing.
    const std::vector<std::string> before = snapshot();
    EXPECT_EQ(addEntry("細区分36"), nullptr);
    EXPECT_EQ(changes(before, snapshot()), std::vector<std::string>{});
}

TEST_F(ControlNaming, theThirdFileOfASubdivisionTakesItsLetterAndSerial)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    ASSERT_NE(addEntry("基準点測量細区分B"), nullptr);
    IPelna* result = addResult(all(DATA_SUB).back(), "成果表");
    ASSERT_NE(result, nullptr);
    std::vector<std::string> names;
    for (const char* file : {"a.pdf", "b.pdf", "c.pdf"}) {
        IPelna* registered = addFile(result, file);
        ASSERT_NE(registered, nullptr);
        names.push_back(registered->getImageName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"D1B001.PDF", "D1B002.PDF", "D1B003.PDF"}));
}

// A file registered after the class master changed takes the result's pattern as the master has
// it now, not as an earlier file's name found it.
TEST_F(ControlNaming, aFileRegisteredAfterTheClassMasterChangedTakesItsNewPattern)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    IPelna* result = addResult(all(DATA_SUB).back(), "成果表");
    ASSERT_NE(result, nullptr);
    IPelna* first = addFile(result, "a.pdf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getImageName(), "D1A001.PDF");
    {
        using rules_survey_100::SurveyClassMasterOperator;
        SurveyClassMasterOperator classes(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, 101}), true);
        ASSERT_TRUE(classes.initData());
        std::vector<MasterData> results;
        classes.getMasterData("/SURVEY/KITEN/DATA", SurveyClassMasterOperator::SVY_LEVEL_4, results);
        unsigned changed = 0;
        for (MasterData& row : results) {
            if (row.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == "成果表")
                changed += row.setParam(SurveyClassMasterOperator::SVY_REGULATION, MasterItem("D9?###")) ? 1 : 0;
        }
        ASSERT_EQ(changed, 1u);
    }
    IPelna* second = addFile(result, "b.pdf");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getImageName(), "D9A002.PDF");
    EXPECT_EQ(first->getImageName(), "D1A001.PDF") << "a delivered name is kept";
}

}  // namespace
