// The design edition's in-process command functions run inside a rule module's own command:
// what they change is taken back by the one undo of that command. The edition's relate command
// is its own subclass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "design/designcommandfunction.h"
#include "design/relatefilecommandex.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

using apptest::ORG_FOLDER;
// Part of the type given to the outer command, which the test builds itself instead of asking
// createCommand for it.
constexpr unsigned OUTER = 39990;

// A rule module's command: its receiver runs what the test gives it.
class OuterReciver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    // The parameter's rollback runs whether or not the body succeeded, and the body's result is
    // what the command reports. The tests expect the body's changes to be still there afterwards,
    // until the undo.
    bool action() override
    {
        const bool done = body(getParameter());
        getParameter()->rollback();
        return done;
    }
    // Static because ReceiverCommand gets only the receiver's class and the test never holds an
    // instance to hand the function to. It keeps the last function until the next runOuter
    // replaces it.
    static std::function<bool(veltro::CommandParameter*)> body;
};
std::function<bool(veltro::CommandParameter*)> OuterReciver::body;

class DesignCommandFunctionTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnafunc-XXXXXX");
        startProgram();
        // A fatal failure here keeps the test body from running without a project.
        ASSERT_TRUE(newProject());
    }

    // Runs the outer command as one undoable step with Target and the given key.
    bool runOuter(IPelna* target, const std::string& key, void* value,
                  std::function<bool(veltro::CommandParameter*)> body)
    {
        // Has to be set before the command runs, since action() calls it without checking that it
        // holds anything.
        OuterReciver::body = std::move(body);
        auto* outer = new veltro::ReceiverCommand<OuterReciver, true>({PRODUCT, OUTER, 1});
        auto* bag = new veltro::CommandParameter(outer->getType());
        outer->setParameter(bag);
        // The target travels as an object id in its own allocation, not as the IPelna pointer.
        bag->setTarget(new unsigned(target->getID()));
        // The value passes as void*, so nothing checks its type: each caller has to allocate what
        // the function under test reads for that key, here a std::string for "Rename" and an
        // unsigned for "ObjectID".
        bag->setParameter(key, value, nullptr);
        const bool done = veltro::runProcessCommand(outer);
        // Lets queued Qt events and window messages run, so that the tree is up to date when a
        // test reads its rows.
        apptest::settle();
        return done;
    }

    // Copies the relate list, so a result does not change with a later undo. The cast to a
    // reference throws if the role is of another class.
    static std::vector<IPelna*> relatedOf(IPelna* object)
    {
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
        return {relate.getRelateList().begin(), relate.getRelateList().end()};
    }
};

TEST_F(DesignCommandFunctionTest, aRenameUpdateInsideAnOuterCommandRenamesTheRowAndIsUndoneWithIt)
{
    IPelna* org = first(ORG_FOLDER);
    ASSERT_NE(org, nullptr);
    const std::string before = org->getName();
    const std::vector<std::string> rowsBefore = treeRows();
    ASSERT_TRUE(runOuter(org, "Rename", new std::string("ORG 原稿"), [](veltro::CommandParameter* bag) {
        return tarnel::DesignCommandFunction::inProcess_renameUpdate(bag);
    }));
    EXPECT_EQ(org->getName(), "ORG 原稿");
    bool shown = false;
    // Searches within each row, so text around the name does not matter.
    for (const std::string& row : treeRows())
        shown = shown || row.find("ORG 原稿") != std::string::npos;
    EXPECT_TRUE(shown) << "the tree row shows the new name";

    // A single undo has to restore both the object's name and the tree rows; a rename recorded as
    // a step of its own would break this.
    menuCommand(24680);
    EXPECT_EQ(org->getName(), before);
    EXPECT_EQ(treeRows(), rowsBefore);
}

TEST_F(DesignCommandFunctionTest, aRelateInsideAnOuterCommandIsUndoneWithItAndUsesTheEditionsRelateCommand)
{
    // This command is only created to check its class and is never run; the unique_ptr deletes it.
    std::unique_ptr<veltro::ICommand> relate(veltro::getManagerAs<veltro::CommandUtils>()->createCommand(32772));
    EXPECT_NE(dynamic_cast<tarnel::RelateFileCommandEx*>(relate.get()), nullptr);

    // Both files are registered before the outer command, so the one undo below should take back
    // the relation and leave the files.
    ASSERT_TRUE(registerFileInto(first(REPORT_FOLDER), home / "source" / "report.pdf"));
    ASSERT_TRUE(registerFileInto(first(ORG_FOLDER), home / "source" / "drawing.dwg"));
    IPelna* report = first(REPORT_FILE);
    // Taken by position, as the first child of the ORG folder, which holds the drawing just
    // registered.
    IPelna* original = first(ORG_FOLDER)->getTreeMainRef()->getFirstChild()->getReference();
    ASSERT_TRUE(runOuter(report, "ObjectID", new unsigned(original->getID()), [](veltro::CommandParameter* bag) {
        return tarnel::DesignCommandFunction::inProcess_relateFile(bag);
    }));
    EXPECT_EQ(relatedOf(report), std::vector<IPelna*>{original});

    menuCommand(24680);
    EXPECT_EQ(relatedOf(report), std::vector<IPelna*>{});
    // The relation is checked from the other end as well, so an undo that cleared only the
    // report's list would not pass unnoticed.
    EXPECT_EQ(relatedOf(original), std::vector<IPelna*>{});
}

}  // namespace
