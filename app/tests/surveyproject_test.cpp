// A SURVEY 2.00 project in the running program, with its folder tree: location records made
// from the menu are numbered, each as one undo step; an area's name typed into its record names
// the record and its tree row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace {

using brisco::IPelna;
using namespace apptest;

using apptest::SURVEY_FOLDER;
using apptest::LOCATION_RECORD;
using apptest::VIRTUAL_REGISTER;
using apptest::UNDO;
constexpr unsigned AREA_NAME_EDIT = 32771;

brisco::PelnaXmlData& recordOf(IPelna* object)
{
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

class SurveyProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnasurvey-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {SURVEY_FOLDER, "DEF_2004_6"}}));
        ASSERT_NE(first(SURVEY_FOLDER), nullptr);
    }

    std::vector<std::string> numbers()
    {
        std::vector<std::string> found;
        for (IPelna* record : all(LOCATION_RECORD))
            found.push_back(recordOf(record).getData("測量区域番号"));
        return found;
    }

    // One element edit as the XML input grid hands it over.
    bool edit(IPelna* object, const std::string& element, const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, AREA_NAME_EDIT, 1});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        const bool done = veltro::processCommandWithParameter(AREA_NAME_EDIT, bag);
        settle();
        return done;
    }

    // How often the folder tree shows a name.
    std::size_t rowsNamed(const std::string& name)
    {
        const std::vector<std::string> rows = treeRows();
        return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.size() >= name.size() && row.compare(row.size() - name.size(), name.size(), name) == 0;
        }));
    }
};

TEST_F(SurveyProgram, locationRecordsMadeFromTheMenuAreNumberedAndUndoTakesRecordAndNumberBack)
{
    for (int i = 0; i < 2; ++i) {
        selectInTree(first(SURVEY_FOLDER));
        menuCommand(VIRTUAL_REGISTER);
        settle();
    }
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2"}));
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1"}));
}

TEST_F(SurveyProgram, theAreaNameTypedIntoALocationRecordNamesTheRecordAndItsTreeRowAndUndoGivesTheOldNameBack)
{
    selectInTree(first(SURVEY_FOLDER));
    menuCommand(VIRTUAL_REGISTER);
    settle();
    IPelna* area = first(LOCATION_RECORD);
    ASSERT_NE(area, nullptr);
    const std::string made = area->getName();
    EXPECT_EQ(recordOf(area).getData("測量区域名"), made) << "a new record's name element holds its name";
    ASSERT_EQ(rowsNamed(made), 1u);

    ASSERT_TRUE(edit(area, "測量区域名", "本町地区"));
    EXPECT_EQ(area->getName(), "本町地区");
    EXPECT_EQ(rowsNamed("本町地区"), 1u) << "the tree row follows the name";
    EXPECT_EQ(rowsNamed(made), 0u);
    // Another element leaves the name alone.
    ASSERT_TRUE(edit(area, "西側境界座標経度", "1393000"));
    EXPECT_EQ(area->getName(), "本町地区");

    menuCommand(UNDO);
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(area->getName(), made);
    EXPECT_EQ(recordOf(area).getData("測量区域名"), made);
    EXPECT_EQ(rowsNamed(made), 1u) << "undo gives the tree row its old name back";
    EXPECT_EQ(rowsNamed("本町地区"), 0u);
    menuCommand(REDO);
    settle();
    EXPECT_EQ(area->getName(), "本町地区");
    EXPECT_EQ(rowsNamed("本町地区"), 1u);
    // A full stop in an area's name is part of the name, not an extension that may not change.
    ASSERT_TRUE(edit(area, "測量区域名", "No.1地区"));
    EXPECT_EQ(recordOf(area).getData("測量区域名"), "No.1地区");
    EXPECT_EQ(area->getName(), "No.1地区");
    ASSERT_TRUE(edit(area, "測量区域名", "第2工区"));
    EXPECT_EQ(area->getName(), "第2工区");
}

}  // namespace
