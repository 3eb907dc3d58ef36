// A SURVEY 2.00 project in the running program, with its folder tree: location records made
// from the menu are numbered, each as one undo step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"

namespace {

using brisco::IPelna;
using namespace apptest;

using apptest::SURVEY_FOLDER;
using apptest::LOCATION_RECORD;
using apptest::VIRTUAL_REGISTER;
using apptest::UNDO;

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

}  // namespace
