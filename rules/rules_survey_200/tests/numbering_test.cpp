// Location records of a SURVEY 2.00 project built from the shipped master set are numbered as
// they are registered and renumbered when one goes; every step is one undo step that takes the
// numbers back with the record.

#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"
#include "rules/rules_survey_200/tests/testids.h"

using namespace brisco;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_FOLDER;
using surveytest::PRODUCT;

namespace {

using survey200test::VIRTUAL_REGISTER;
// Command numbers are passed to the kernel as they are, both in the parameter's key and in the
// call, so they have to agree with the commands registered for the product.
constexpr unsigned FILE_REMOVE = 24684;
constexpr unsigned AREA_NAME_UPDATE = 32771;

using Texts = std::vector<std::string>;

// Adding, removing and naming all run as commands, not as direct changes to the tree. That way
// they land on the stack that undo and redo work on.
class SurveyNumbering : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp, which builds the project. The folder check after it
        // guards addArea, which uses the folder without testing it.
        moreGuidelines = {{SURVEY_FOLDER, "DEF_2004_6"}};
        SurveyFixture::SetUp();
        ASSERT_NE(first(SURVEY_FOLDER), nullptr);
        // The cast gives null if the manager is missing or of another type, and the test then
        // stops before using it.
        stack = dynamic_cast<veltro::CommandManager*>(
            CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
        ASSERT_NE(stack, nullptr);
    }

    // The target is passed as an object ID on the heap. Nothing here deletes the bag or the ID
    // after the call.
    bool run(unsigned command, unsigned target)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, command, 1});
        bag->setTarget(new unsigned(target));
        return veltro::processCommandWithParameter(command, bag);
    }
    bool addArea() { return run(VIRTUAL_REGISTER, first(SURVEY_FOLDER)->getID()); }
    bool remove(IPelna* record) { return run(FILE_REMOVE, record->getID()); }
    // The area's name typed into its element, as the grid hands it to the XML update.
    bool name(IPelna* record, const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, AREA_NAME_UPDATE, 1});
        bag->setTarget(new unsigned(record->getID()));
        bag->setParameter("ElementName", new std::string("測量区域名"), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        return veltro::processCommandWithParameter(AREA_NAME_UPDATE, bag);
    }

    // The number of each location record, in tree order, with the record's name.
    Texts numbers()
    {
        // Looks the records up anew on each call, so no pointer from before an undo or redo is
        // used.
        Texts found;
        for (IPelna* record : all(LOCATION_RECORD))
            found.push_back(reporttest::recordOf(record).getData("測量区域番号"));
        return found;
    }

    veltro::CommandManager* stack = nullptr;
};

TEST_F(SurveyNumbering, eachRegisteredLocationRecordTakesTheNextNumberAndUndoTakesItBackWithTheRecord)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addArea()) << i;
    EXPECT_EQ(numbers(), (Texts{"1", "2", "3"}));

    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(numbers(), (Texts{"1", "2"}));
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(numbers(), (Texts{"1", "2", "3"}));
    // Two undos take three records down to one. The next record then gets 2, not 4: the number
    // follows from the records present, not from a running counter.
    ASSERT_TRUE(stack->undo());
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(numbers(), (Texts{"1"}));
    ASSERT_TRUE(addArea());
    EXPECT_EQ(numbers(), (Texts{"1", "2"}));
}

TEST_F(SurveyNumbering, aRemovedRecordRenumbersTheOnesAfterItAndUndoRestoresRecordAndNumbers)
{
    // The field removed is a zero-based position in tree order, so 2 stands for the third record.
    struct Case {
        const char* what;
        std::size_t removed;
        Texts after;
    };
    // Whichever of the four goes, the remaining three must read 1, 2, 3 without a gap.
    const std::vector<Case> cases = {
        {"the first", 0, {"1", "2", "3"}},
        {"a middle one", 2, {"1", "2", "3"}},
        {"the last", 3, {"1", "2", "3"}},
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(addArea()) << i;
    // These pointers serve only for the naming. The cases below fetch the records again, since an
    // undo may bring a record back as another object.
    std::vector<IPelna*> records = all(LOCATION_RECORD);
    for (std::size_t i = 0; i < records.size(); ++i)
        ASSERT_TRUE(name(records[i], "区域" + std::to_string(i + 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied before the removal, while the record still exists. The local variable hides the
        // fixture's name() for the rest of the loop.
        const std::string name = reporttest::recordOf(all(LOCATION_RECORD)[c.removed]).getData("測量区域名");
        ASSERT_TRUE(remove(all(LOCATION_RECORD)[c.removed]));
        EXPECT_EQ(numbers(), c.after);
        Texts names;
        for (IPelna* record : all(LOCATION_RECORD))
            names.push_back(reporttest::recordOf(record).getData("測量区域名"));
        // The numbers look the same whichever record was removed, so the names have to tell. With
        // position 2 removed, 区域3 is gone and 区域4 carries number 3.
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0);

        // A single undo has to bring back both the record, at its old position, and the old
        // numbers of those after it.
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(numbers(), (Texts{"1", "2", "3", "4"}));
        EXPECT_EQ(reporttest::recordOf(all(LOCATION_RECORD)[c.removed]).getData("測量区域名"), name);
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(numbers(), c.after);
        // Leaves four records again, which the next case starts from.
        ASSERT_TRUE(stack->undo());
    }
}

}  // namespace
