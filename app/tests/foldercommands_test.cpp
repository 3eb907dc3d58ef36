// The folder commands from the program's menus and requests: a user folder made and removed
// on the folder selected in the tree, a guideline folder made on request, each one undo step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"

namespace {

using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

using apptest::ORG_FOLDER;

// Each test starts the program in a home of its own with a new project, sends folder commands, and
// checks the report folder's children and the tree's rows afterwards. The children are compared as
// object pointers in tree order, so an undo has to bring back the very same objects in the same
// places, not equal copies.
class FolderCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnafolders-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject());
    }

    static std::vector<IPelna*> children(IPelna* folder)
    {
        std::vector<IPelna*> found;
        // Follows the main tree node's first child and then its siblings, so the result keeps tree
        // order, and a folder without children gives an empty vector.
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            found.push_back(child->getReference());
        return found;
    }

};

TEST_F(FolderCommandsTest, aUserFolderMadeOnTheSelectedFolderShowsInTheTreeAndGoesAgainOnItsRemovalAndUndo)
{
    IPelna* report = first(REPORT_FOLDER);
    ASSERT_NE(report, nullptr);
    const std::vector<IPelna*> before = children(report);
    const std::vector<std::string> rowsBefore = treeRows();
    selectInTree(report);
    menuCommand(24683);
    const std::vector<IPelna*> after = children(report);
    ASSERT_EQ(after.size(), before.size() + 1);
    IPelna* made = nullptr;
    for (IPelna* child : after) {
        if (child->hasRole(brisco::ROLE_USERFOLDER))
            made = child;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getTreeMainRef()->getNextSibling()->getReference(), first(ORG_FOLDER))
        << "before the first sub-folder";
    EXPECT_EQ(treeRows().size(), rowsBefore.size() + 1);

    selectInTree(made);
    menuCommand(24688);
    EXPECT_EQ(children(report), before);
    EXPECT_EQ(treeRows(), rowsBefore);
    // The first undo takes back the removal and the second the creation. Folding both commands
    // into one undo step would fail the comparison with the list that still holds the made folder.
    menuCommand(24680);
    EXPECT_EQ(children(report), after);
    menuCommand(24680);
    EXPECT_EQ(children(report), before);
}

TEST_F(FolderCommandsTest, aGuidelineFolderRequestedWithABagIsMadeAndUndone)
{
    IPelna* report = first(REPORT_FOLDER);
    const std::vector<IPelna*> before = children(report);
    auto* bag = new veltro::CommandParameter({PRODUCT, 32872, 1});
    // The bag names the parent folder by its ID, so nothing is selected in the tree first, unlike
    // with the menu command.
    bag->setTarget(new unsigned(report->getID()));
    bag->setParameter("PelnaID", new unsigned(ORG_FOLDER), nullptr);
    bag->setParameter("name", new std::string("ORG2"), &veltro::CommandParameter::defaultDeleteFunc);
    bag->setParameter("insertID", new unsigned(0), nullptr);
    request(32872, bag);
    settle();
    const std::vector<IPelna*> after = children(report);
    ASSERT_EQ(after.size(), before.size() + 1);
    // A requested folder is expected last among the children, while the user folder of the menu
    // command stands before the ORG folder.
    EXPECT_EQ(after.back()->getName(), "ORG2");
    bool shown = false;
    for (const std::string& row : treeRows())
        shown = shown || row.find("ORG2") != std::string::npos;
    EXPECT_TRUE(shown);
    menuCommand(24680);
    EXPECT_EQ(children(report), before);
}

}  // namespace
