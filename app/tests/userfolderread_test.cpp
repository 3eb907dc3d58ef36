// A user folder inside REPORT, ticked for the image, comes back as a user folder with its file
// when only REPORT/REPORT.XML of the medium is read through File > 納品媒体読込.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "mediareadfixture.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

constexpr unsigned USER_FOLDER = 999000;
constexpr unsigned USER_FILE = 999001;

TEST_F(MediaReadProgramTest, aTickedUserFolderInsideReportIsReadBackByThePartReadOfReport)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    // The bag carries the new folder's name under "Rename" and, as its target, the id of the
    // REPORT folder it goes into.
    auto* bag = new veltro::CommandParameter({PRODUCT, 24683, 1});
    bag->setParameter("Rename", new std::string("EXTRA"), nullptr);
    bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24683, bag));
    apptest::settle();
    IPelna* extra = first(USER_FOLDER);
    ASSERT_NE(extra, nullptr);
    ASSERT_TRUE(registerFileInto(extra, home / "source" / "extra.txt"));

    // The id is taken while the project is still open. Once it is closed, extra is not used again,
    // and the folder is looked up afresh after the read.
    const fs::path medium = writeImageAndClose({extra->getID()}).parent_path();
    ASSERT_TRUE(fs::exists(medium / "REPORT" / "EXTRA" / "EXTRA.TXT"));
    // With no tree left open, the folder and file found below can only come from the read.
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);

    const fs::path report = medium / "REPORT" / "REPORT.XML";
    // The driver and the message box script must stand before the command is sent: SendMessage
    // returns only after the command is handled, so its dialogs are answered from inside that
    // call.
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            files->selectPath(report.c_str());
            shown.EndDialog(IDOK);
            return;
        }
        // A dialog the test does not expect is cancelled, so that it does not wait for a user.
        if (!dynamic_cast<veltro::InsertFromDlg*>(&shown) && !dynamic_cast<veltro::SelectSpecDlg*>(&shown)) {
            shown.EndDialog(IDCANCEL);
            return;
        }
        // Pressing the button runs the dialog's own OK handling, which a bare EndDialog would
        // skip.
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    pelna::ScriptedMessageBox boxes;
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24584, 0);
    apptest::settle();

    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, "納品媒体読込を正常に終了することができませんでした。");
    const std::vector<IPelna*> folders = all(USER_FOLDER);
    ASSERT_EQ(folders.size(), 1u) << "each part read finds the folder an earlier one made";
    // The path counts from the medium's root, so medium/REPORT/EXTRA gives /REPORT/EXTRA.
    EXPECT_EQ(dynamic_cast<brisco::PelnaFolder&>(folders[0]->getRole(brisco::ROLE_FOLDER)).getPath(), "/REPORT/EXTRA");
    const std::vector<IPelna*> files = all(USER_FILE);
    ASSERT_EQ(files.size(), 1u);
    // Comparing pointers shows that the file hangs under this very folder, not merely somewhere in
    // the tree.
    EXPECT_EQ(files[0]->getTreeMainRef()->getParentNode()->getReference(), folders[0]);
}

}  // namespace
