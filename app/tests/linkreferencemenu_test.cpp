// Link references from the View menu: one file pointed at another file on disk (24785) and every
// registered file of a folder pointed at another folder (24786, dialogs 200 and 201 driven by
// the modal driver), each one undo step; the bulk change writes one log line per file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "framework/dialogs/linkrefmacrodlg.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

// Starts each test with two registered reports, a.pdf and b.pdf, linked into "old", and files of
// the same names in "new" for the links to be moved to. The tests answer the dialogs through a
// modal driver and then compare link paths, undo steps and log lines.
class LinkReferenceMenuTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnalink-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject());
        for (const char* name : {"a.pdf", "b.pdf"}) {
            ASSERT_TRUE(registerFileInto(first(REPORT_FOLDER), home / "source" / "old" / name));
            fs::create_directories(home / "source" / "new");
            std::ofstream(home / "source" / "new" / name) << name;
        }
    }

    // The undo stack of the running program. Setting up the project may have left steps on it, so
    // tests compare its count with one taken beforehand.
    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // The link path of each report, in the order all() gives them. The cast to a reference throws
    // if a report's role is of another type, so a wrong object cannot pass as an empty path.
    std::vector<std::string> paths()
    {
        std::vector<std::string> found;
        for (IPelna* report : all(REPORT_FILE))
            found.push_back(dynamic_cast<brisco::PelnaRealFile&>(report->getRole(brisco::ROLE_REALFILE)).getPath());
        return found;
    }

    // Expands the folder tree down to `folder` and chooses it.
    static void chooseFolder(veltro::LinkRefSelectDlg& dialog, const fs::path& folder)
    {
        CTreeCtrl& tree = dialog.folderTree();
        HTREEITEM item = tree.GetRootItem();
        // relative_path() drops the leading slash, which the root item stands for: "/tmp/x/old" is
        // walked as "tmp", "x", "old".
        for (const fs::path& part : folder.relative_path()) {
            // Each level is selected before its children are read, so the walk does not count on
            // deeper levels being in the tree from the start.
            tree.SelectItem(item);
            HTREEITEM child = tree.GetChildItem(item);
            while (child && std::string(tree.GetItemText(child).GetString()) != part.string())
                child = tree.GetNextSiblingItem(child);
            // A failed assertion leaves only this function, not the test: OK is then not clicked.
            ASSERT_NE(child, nullptr) << part;
            item = child;
        }
        tree.SelectItem(item);
        // Clicking the button runs the dialog's own OK handling, which EndDialog would skip.
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    }
};

TEST_F(LinkReferenceMenuTest, aFolderWideChangeMovesEveryLinkOfTheFolderAsOneUndoStepAndLogsEachFile)
{
    const std::vector<std::string> before = paths();
    const unsigned steps = stack()->getUndoListCount();
    std::vector<std::string> shown;
    // The driver is entered again while it runs: each browse click below opens a selection dialog,
    // which is answered before SendMessage returns. That gives the order "macro", "select",
    // "select".
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        if (auto* choice = dynamic_cast<veltro::LinkRefSelectDlg*>(&dialog)) {
            shown.push_back("select");
            // The entry just added is counted: the first selection makes the size 2 and gets the
            // old folder, the second makes it 3 and gets the new one.
            chooseFolder(*choice, shown.size() == 2 ? home / "source" / "old" : home / "source" / "new");
            return;
        }
        if (dynamic_cast<veltro::LinkRefMacroDlg*>(&dialog)) {
            shown.push_back("macro");
            dialog.GetDlgItem(veltro::LinkRefMacroDlg::FROM_BROWSE)->SendMessage(BM_CLICK);
            dialog.GetDlgItem(veltro::LinkRefMacroDlg::TO_BROWSE)->SendMessage(BM_CLICK);
            dialog.CheckDlgButton(veltro::LinkRefMacroDlg::WRITE_LOG, BST_CHECKED);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            return;
        }
        // A dialog not foreseen is cancelled so that its modal loop ends; the test then fails on
        // its comparisons instead of hanging.
        dialog.EndDialog(IDCANCEL);
    });
    const std::vector<std::string> lines = loggedDuring([&] { menuCommand(24786); });
    EXPECT_EQ(shown, (std::vector<std::string>{"macro", "select", "select"}));
    const std::string change = "[" + (home / "source" / "old").string() + "]から[" + (home / "source" / "new").string() +
                               "]に変更しました。";
    EXPECT_EQ(lines, (std::vector<std::string>{"【リンク先の一括変換】a.pdf " + change, "【リンク先の一括変換】b.pdf " + change}));
    EXPECT_EQ(paths(), (std::vector<std::string>{(home / "source" / "new" / "a.pdf").string(),
                                                 (home / "source" / "new" / "b.pdf").string()}));
    // Two files changed, yet the count rises by one: a step per file would give `steps + 2`.
    EXPECT_EQ(stack()->getUndoListCount(), steps + 1);

    // A single undo has to bring both links back, which shows that the one step holds the whole
    // change.
    menuCommand(24680);
    EXPECT_EQ(paths(), before);
}

TEST_F(LinkReferenceMenuTest, oneFileIsPointedAtTheChosenFileAndTheSameFileAgainChangesNothing)
{
    // The command works on the selected report, so the selection comes before it.
    selectInTree(all(REPORT_FILE)[0]);
    const unsigned steps = stack()->getUndoListCount();
    const fs::path chosen = home / "source" / "new" / "a.pdf";
    std::string title;
    {
        // The inner block ends this driver before the second one is set up for the repeated
        // command.
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            auto* files = dynamic_cast<CFileDialog*>(&dialog);
            ASSERT_NE(files, nullptr);
            // The title pointer may be null, and a std::string must not be built from that; an
            // empty title then fails the comparison below.
            title = files->m_ofn.lpstrTitle ? files->m_ofn.lpstrTitle : "";
            files->selectPath(chosen.c_str());
            dialog.EndDialog(IDOK);
        });
        menuCommand(24785);
    }
    EXPECT_EQ(title, "リンク先の参照");
    EXPECT_EQ(paths()[0], chosen.string());
    EXPECT_EQ(stack()->getUndoListCount(), steps + 1);
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            // The first pass has already checked that this command opens a file dialog, so the
            // cast is not checked again.
            static_cast<CFileDialog&>(dialog).selectPath(chosen.c_str());
            dialog.EndDialog(IDOK);
        });
        menuCommand(24785);
    }
    EXPECT_EQ(stack()->getUndoListCount(), steps + 1) << "the same file again adds no step";
}

}  // namespace
