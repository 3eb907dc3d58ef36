/*
 * Registers sample reports, writes the open project as a delivery image, closes it and reads a
 * chosen file back by menu command, with a flat list of strings to compare before and after.
 * Registering and writing need an open project; the write ends by closing it, so a following read
 * starts without one. Scoped drivers answer the dialogs and message boxes, and each command is
 * followed by settle() before its outcome is used.
 */
#include "mediareadfixture.h"

#include <fstream>

#include "apptestenvironment.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"

namespace apptest {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;

namespace {

const char* const REPORT_FIELDS[] = {"報告書名", "報告書ファイル名", "報告書ファイル作成ソフトウェア名"};

}  // namespace

void MediaReadProgramTest::SetUp()
{
    makeHome("/tmp/pelnamedia-XXXXXX");
    startProgram();
}

bool MediaReadProgramTest::registerReport(const char* name)
{
    const fs::path pdf = home / "source" / name;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the command is given its path.
    std::ofstream(pdf) << "%PDF-1.4\n" << std::string(1024, '%') << "\n%%EOF\n";
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(pdf.string()), nullptr);
    // The result of first() is dereferenced at once, so a project with a report folder must be
    // open.
    bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
    const bool done = veltro::processCommandWithParameter(24682, bag);
    apptest::settle();
    return done;
}

std::vector<std::string> MediaReadProgramTest::snapshot()
{
    std::vector<std::string> shot;
    std::vector<TreeNode*> pending;
    if (TreeNode* root = brisco::CoreMain::getHierarchyManager(PRODUCT)->getRoot())
        pending.push_back(root);
    while (!pending.empty()) {
        TreeNode* node = pending.back();
        pending.pop_back();
        shot.push_back(std::to_string(node->getReference()->getType().pelnaID));
        std::vector<TreeNode*> children;
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            children.push_back(child);
        // Children go on the stack in reverse so that the first is popped next: for children A and
        // B the stack ends B, A, and all of A's subtree is listed before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    for (IPelna* report : all(REPORT_FILE)) {
        for (const char* name : REPORT_FIELDS)
            shot.push_back(std::string(name) + "=" + recordOf(report).getData(name));
    }
    if (IPelna* index = first(INDEX_FOLDER))
        shot.push_back("業務名称=" + recordOf(index).getData("業務名称"));
    return shot;
}

fs::path MediaReadProgramTest::writeImageAndClose(const std::list<unsigned>& userFolders)
{
    brisco::IMAGE_INFO image;
    image.outputFolder = (home / "out").string();
    image.mediaSize = 650LL * 1024 * 1024;
    image.charCode = 1;
    image.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
    image.optionIDs = {1, 2};
    image.userFolderIDs = userFolders;
    brisco::ImageResultList written;
    {
        pelna::ScriptedMessageBox boxes;
        // A failed write is recorded but does not stop here, and the path is returned regardless,
        // so callers check that the index exists.
        EXPECT_TRUE(brisco::ImageOperator(PRODUCT).createImage(&image, written));
    }
    // Answers the question whether to save with No, which lets the project close unsaved.
    pelna::ScriptedMessageBox answers({IDNO});
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24581, 0);
    apptest::settle();
    return home / "out" / "DISK01" / "INDEX_D.XML";
}

namespace {

// The file chosen in the read's file dialog; every later dialog cancelled, or OK clicked in it.
pelna::mfc::ModalDriverScope chooseInFileDialog(const fs::path& chosen, bool accept)
{
    // Captured by value because the driver outlives this function's parameters.
    return pelna::mfc::ModalDriverScope([chosen, accept](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            files->selectPath(chosen.c_str());
            shown.EndDialog(IDOK);
        } else if (CWnd* ok = accept ? shown.GetDlgItem(IDOK) : nullptr) {
            // A click runs the dialog's own OK handling, which EndDialog alone would bypass. With
            // accept set, a dialog without an OK button is still cancelled.
            ok->SendMessage(BM_CLICK);
        } else {
            shown.EndDialog(IDCANCEL);
        }
    });
}

}  // namespace

std::vector<pelna::MessageBoxRequest> MediaReadProgramTest::readChoosing(const fs::path& chosen, bool accept)
{
    // Both scopes must be in place before the command is sent and last until settle() returns.
    pelna::mfc::ModalDriverScope driver = chooseInFileDialog(chosen, accept);
    pelna::ScriptedMessageBox boxes;
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24584, 0);
    apptest::settle();
    return boxes.shown();
}

std::vector<pelna::MessageBoxRequest> MediaReadProgramTest::readAcceptingEachDialog(const fs::path& chosen)
{
    return readChoosing(chosen, true);
}

std::vector<pelna::MessageBoxRequest> MediaReadProgramTest::readThroughMenu(const fs::path& index)
{
    return readChoosing(index, false);
}

}  // namespace apptest
