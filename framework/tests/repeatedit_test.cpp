// The values of a repeated element replaced as a whole (32815): the new list
// is written with one undo record that restores the old one, and the rule
// module's validation may refuse before anything is written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/testids.h"
#include "registrationfixture.h"
#include "schemaedit.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::IPelna;
using Values = std::list<std::string>;

using frameworktest::REPEAT_EDIT;
using frameworktest::PARENT;
using frameworktest::REPEATED;

// Each test gets a newly registered report file. Edits go through the command, while the expected
// values are read straight from the file's XML data, so a command that reports success without
// writing is noticed.
class RepeatEditTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the registration below needs `report`. A fatal
        // assertion inside the base only leaves the base function, so HasFatalFailure has to be
        // asked before going on.
        RegistrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
        file = lastRegistered(REPORT_FILE);
        stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // The reference form of dynamic_cast throws std::bad_cast when the role has another type, so a
    // wrong object ends the test instead of being read.
    brisco::PelnaXmlData& record() { return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)); }

    Values values()
    {
        Values found;
        record().getData(REPEATED, found);
        return found;
    }

    // Reads the element under one occurrence of its parent; `values()` reads it without a parent.
    // Which of the two fits depends on the schema the fixture set up.
    Values valuesIn(unsigned occurrence)
    {
        Values found;
        record().getData(PARENT, occurrence, REPEATED, found);
        return found;
    }

    // Builds the command's bag with heap-allocated values, which the bag holds as raw pointers. A
    // null `before` and an empty list give the same bag: one without any BeforeElementData.
    veltro::CommandParameter* edit(const Values& data, const Values* before)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, REPEAT_EDIT, 1});
        bag->setTarget(new unsigned(file->getID()));
        bag->setParameter("ElementName", new std::string(REPEATED), nullptr);
        // The values share one parameter name and are told apart by their order: {"a", "b", "c"}
        // becomes three ElementData entries.
        for (const std::string& value : data)
            bag->setParameter("ElementData", new std::string(value), nullptr);
        if (before) {
            for (const std::string& value : *before)
                bag->setParameter("BeforeElementData", new std::string(value), nullptr);
        }
        return bag;
    }

    bool run(veltro::CommandParameter* bag) { return veltro::processCommandWithParameter(REPEAT_EDIT, bag); }

    IPelna* file = nullptr;
    veltro::CommandManager* stack = nullptr;
};

TEST_F(RepeatEditTest, aNewListIsWrittenAndOneUndoRestoresTheOldOne)
{
    ASSERT_TRUE(record().setData(REPEATED, Values{"a", "b"}));
    // Counted after the direct setData, so that the difference further down measures the command
    // alone.
    const unsigned before = stack->getUndoListCount();
    const Values old{"a", "b"};
    EXPECT_TRUE(run(edit({"a", "b", "c"}, &old)));
    EXPECT_EQ(values(), (Values{"a", "b", "c"}));
    // Three values were written, but the undo list grows by one entry: the list is replaced as a
    // unit.
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    std::list<std::string> names;
    stack->getUndoList(names);
    EXPECT_EQ(names.front(), "繰り返し項目入力");
    EXPECT_TRUE(stack->undo());
    // A single undo has to bring back the whole of {"a", "b"}, not just take away "c".
    EXPECT_EQ(values(), old);
    EXPECT_TRUE(stack->redo());
    EXPECT_EQ(values(), (Values{"a", "b", "c"}));
}

TEST_F(RepeatEditTest, aBagWithoutTheOldValuesIsAcceptedAndChangesNothing)
{
    ASSERT_TRUE(record().setData(REPEATED, Values{"a", "b"}));
    // The answer is true although "x" is not written, so the return value alone does not tell a
    // caller that the record changed.
    EXPECT_TRUE(run(edit({"x"}, nullptr)));
    EXPECT_EQ(values(), (Values{"a", "b"}));
}

TEST_F(RepeatEditTest, aRefusalBeforeOrAfterTheWriteLeavesTheRecordAndTheUndoListAsTheyWere)
{
    ::setenv("FIXTURE_EDIT_CHECK", "yes", 1);
    ASSERT_TRUE(record().setData(REPEATED, Values{"a", "b"}));
    const Values old{"a", "b"};
    // Both refusals are measured against this count; neither may leave an undo entry behind.
    const unsigned before = stack->getUndoListCount();

    ::setenv("FIXTURE_EDIT_REFUSE", "before", 1);
    // Refused ahead of the write: the command answers false and the record still holds {"a", "b"}.
    EXPECT_FALSE(run(edit({"x", "y"}, &old)));
    EXPECT_EQ(values(), old);
    EXPECT_EQ(stack->getUndoListCount(), before);

    // Refused after the write: the failed command is undone.
    ::setenv("FIXTURE_EDIT_REFUSE", "after-once", 1);
    EXPECT_FALSE(run(edit({"x", "y"}, &old)));
    EXPECT_EQ(values(), old);
    EXPECT_EQ(stack->getUndoListCount(), before);

    ::unsetenv("FIXTURE_EDIT_REFUSE");
    // `old` still matches the record because both refused edits left it alone, so the same kind of
    // edit now goes through.
    EXPECT_TRUE(run(edit({"p"}, &old)));
    EXPECT_EQ(values(), (Values{"p"}));
}

// The repeated element as a member of its repeating parent.
class RepeatGroupEditTest : public RepeatEditTest {
protected:
    // With this schema entry changed, the element's values sit under an occurrence of PARENT,
    // which is why the tests on this fixture read them with `valuesIn`.
    void editMasters(const fs::path& user) override { setSchemaField(user, REPEATED, "スペシャル", "23"); }
};

// `edit()` puts neither a parent name nor an occurrence into the bag, so the command has to take
// the parent from the schema and use occurrence 0. Undo and redo must find that same place again.
TEST_F(RepeatGroupEditTest, aGroupMemberWithoutItsParentInTheBagIsWrittenUnderItsSchemaParentAtOccurrenceZero)
{
    ASSERT_TRUE(record().setData(PARENT, 0, REPEATED, Values{"a"}));
    const Values old{"a"};
    EXPECT_TRUE(run(edit({"m", "n"}, &old)));
    EXPECT_EQ(valuesIn(0), (Values{"m", "n"}));
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(valuesIn(0), old);
    EXPECT_TRUE(stack->redo());
    EXPECT_EQ(valuesIn(0), (Values{"m", "n"}));
}

}  // namespace
