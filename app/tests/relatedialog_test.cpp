// The relate dialog (24687, dialog 106) driven as a user would through the modal driver:
// adding an original to a report file relates it at once; Cancel takes back everything done
// in the dialog, OK keeps it, and the main undo list is as it was before the dialog either way.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

using apptest::ORG_FOLDER;

// The fixture holds one report file and two originals. relateBothAndEnd runs a whole dialog
// session: it installs a driver, sends the menu command, and the driver fills `seen` while the
// dialog is up. The tests then compare `seen`, the relations and the undo counts with what stood
// before.
class RelateDialogTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnarelate-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject());
        ASSERT_TRUE(registerFileInto(first(REPORT_FOLDER), home / "source" / "report.pdf"));
        ASSERT_TRUE(registerFileInto(first(ORG_FOLDER), home / "source" / "a.dwg"));
        ASSERT_TRUE(registerFileInto(first(ORG_FOLDER), home / "source" / "b.dwg"));
        report = first(REPORT_FILE);
        // Collected in tree order, so `originals` can be compared element by element with a relate
        // list.
        for (brisco::TreeNode* node = first(ORG_FOLDER)->getTreeMainRef()->getFirstChild(); node;
             node = node->getNextSibling())
            originals.push_back(node->getReference());
        ASSERT_EQ(originals.size(), 2u);
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // Copies the relate list, so a result already taken stays as it was when a later command
    // changes the relation. The reference cast throws std::bad_cast if the role object is of
    // another type.
    static std::vector<IPelna*> relatedOf(IPelna* object)
    {
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
        return {relate.getRelateList().begin(), relate.getRelateList().end()};
    }

    static std::vector<std::string> texts(CListCtrl& list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(list.GetItemText(i, 0).GetString());
        return rows;
    }

    // Opens the dialog on the report file, adds both originals, and ends it with `button`.
    void relateBothAndEnd(int button)
    {
        selectInTree(report);
        seen.clear();
        // The driver must be in place before the menu command is sent: a modal dialog keeps
        // control until it is closed, so nothing after menuCommand could press its buttons.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            auto* dialog = dynamic_cast<veltro::RelateDlg*>(&shown);
            // Another dialog is cancelled so that the test does not wait on it; `seen` then stays
            // empty, and the comparison in the Cancel test fails.
            if (!dialog) {
                shown.EndDialog(IDCANCEL);
                return;
            }
            seen.push_back("owners: " + std::to_string(dialog->ownerList().GetItemCount()));
            seen.push_back("tabs: " + std::to_string(dialog->categoryTabs().GetItemCount()));
            // The owner row is selected before the unrelated list is read, and the count of 2 is
            // expected with that selection in place.
            dialog->ownerList().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            seen.push_back("unrelated: " + std::to_string(dialog->unrelatedList().GetItemCount()));
            for (int i = 0; i < dialog->unrelatedList().GetItemCount(); ++i)
                dialog->unrelatedList().SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            dialog->GetDlgItem(veltro::RelateDlg::ADD_BUTTON)->SendMessage(BM_CLICK);
            // Asked of the report itself while the dialog is still open, so a 2 here shows that
            // the Add button makes the relation, not OK.
            seen.push_back("related: " + std::to_string(relatedOf(report).size()));
            seen.push_back("related rows: " + std::to_string(dialog->relatedList().GetItemCount()));
            seen.push_back("add enabled: " + std::to_string(dialog->addButton().IsWindowEnabled() ? 1 : 0));
            dialog->GetDlgItem(button)->SendMessage(BM_CLICK);
        });
        menuCommand(24687);
    }

    IPelna* report = nullptr;
    std::vector<IPelna*> originals;
    std::vector<std::string> seen;
};

TEST_F(RelateDialogTest, addingInTheDialogRelatesAtOnceAndCancelTakesItAllBack)
{
    // Taken after SetUp, so the steps its registrations may have left do not matter; only a change
    // made by the dialog session would show.
    const unsigned steps = stack()->getUndoListCount();
    relateBothAndEnd(IDCANCEL);
    EXPECT_EQ(seen, (std::vector<std::string>{"owners: 1", "tabs: 1", "unrelated: 2", "related: 2",
                                              "related rows: 2", "add enabled: 0"}));
    EXPECT_EQ(relatedOf(report), std::vector<IPelna*>{});
    // A relation is held at both ends, so an empty list at the report alone would not prove that
    // the originals let go of it.
    for (IPelna* original : originals)
        EXPECT_EQ(relatedOf(original), std::vector<IPelna*>{});
    EXPECT_EQ(stack()->getUndoListCount(), steps);
    EXPECT_EQ(stack()->getRedoListCount(), 0u);
}

TEST_F(RelateDialogTest, okKeepsTheRelationsAndLeavesTheMainUndoListAsItWas)
{
    const unsigned steps = stack()->getUndoListCount();
    relateBothAndEnd(IDOK);
    // Vector equality also checks the order: the relations must stand in the tree order of the
    // originals.
    EXPECT_EQ(relatedOf(report), originals);
    EXPECT_EQ(stack()->getUndoListCount(), steps);
}

}  // namespace
