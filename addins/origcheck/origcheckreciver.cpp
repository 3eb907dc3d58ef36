/*
 * Turns the command's "Target" parameter into a list of files, asks the user to start, and checks
 * the files one after another under a progress window before the results dialog opens. The
 * findings of all files gather in one OrgCheckInfoManager that lives on the stack of the run.
 * While a file is checked, m_progress points at the progress window, which makes checkFile go
 * through checkAside and poll doCancel; with no window it checks directly. A confirmed cancel ends
 * the run without showing the findings gathered so far.
 */
#include "addins/origcheck/origcheckreciver.h"

#include <filesystem>

#include "addins/frame/addinframe.h"
#include "addins/origcheck/checkaside.h"
#include "addins/origcheck/orgcheckdlg.h"
#include "addins/origcheck/orgcheckinfo.h"
#include "addins/origcheck/orgchecktext.h"
#include "addins/origcheck/origcheck.h"
#include "addins/origcheck/origcheckids.h"
#include "addins/origcheck/origchecktargets.h"
#include "addins/origcheck/progresswnd.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/messagebox.h"

namespace OrgCheck {

namespace {

HWND mainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

}  // namespace

origcheckReciver::origcheckReciver(veltro::MacroMement* records, veltro::CommandParameter* bag)
    : Reciver(records, bag)
{
}

bool origcheckReciver::action()
{
    // The base action follows only a run that answered true. A run cancelled midway counts as
    // true; a refused start question or an empty target list gives false.
    return runOrgCheckType2() && Reciver::action();
}

bool origcheckReciver::runOrgCheckType2()
{
    const addinframe::ResourceScope resources(origcheck::getInstance()->getModuleHandle());
    std::vector<brisco::PelnaRealFile*> files;
    if (!GetTargetFiles(files) || files.empty())
        return false;
    brisco::MsgLoader strings(origcheck::getInstance()->getModuleHandle());
    std::string question;
    // The count decides the wording, so a folder holding a single file is asked about by that
    // file's name.
    if (files.size() == 1) {
        strings.loadMsg(IDS_ASK_FILE, question, fileNameOf(*files.front()), "", "", "");
    } else {
        // The list no longer holds the folder itself, so its name comes from the first file's
        // path: /data/plans/a.txt gives "plans".
        const std::string folder = std::filesystem::path(files.front()->getPath()).parent_path().filename().string();
        strings.loadMsg(IDS_ASK_FOLDER, question, folder, "", "", "");
    }
    std::string caption;
    strings.loadMsg(IDS_CAPTION, caption);
    // Made hidden before the question; it disables the main window while it exists.
    CProgressWnd progress(nullptr, caption.c_str(), false);
    if (MessageBox(mainWindow(), question.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    OrgCheckInfoManager results;
    const int count = static_cast<int>(files.size());
    for (int n = 1; n <= count; ++n) {
        brisco::PelnaRealFile& file = *files[static_cast<std::size_t>(n) - 1];
        // hide() also resets the bar, the percentage and the cancel flag, so the next file starts
        // from 0%.
        progress.hide();
        const std::string name = fileNameOf(file);
        progress.setText(name.c_str(), n, count);
        progress.show();
        PeekAndPump();
        // With the default meter count of 4 and a step of 1, each stepIt() adds 25%: one before
        // the check, two after it, and the last once doCancel has found no cancel.
        progress.setRange(0, GetMeterCount(), 1);
        progress.stepIt();
        // Set only around checkFile, because the window is a local of this run and the member
        // outlives it.
        m_progress = &progress;
        const bool checked = checkFile(name, file.getPath(), results);
        m_progress = nullptr;
        if (!checked)
            return true;
        progress.stepIt();
        progress.stepIt();
        if (doCancel(progress))
            return true;
        progress.stepIt();
    }
    // The progress window goes before the dialog opens, since its DestroyWindow enables the owner
    // window again.
    progress.hide();
    progress.DestroyWindow();
    COrgCheckDlg dialog(nullptr);
    dialog.setInfoManager(&results);
    dialog.DoModal();
    return true;
}

bool origcheckReciver::checkFile(const std::string& name, const std::string& path, OrgCheckInfoManager& results)
{
    if (!m_progress)
        return checkDocument(name, path, results);
    return checkAside(name, path, results, [this] { return doCancel(*m_progress); });
}

bool origcheckReciver::doCancel(CProgressWnd& progress)
{
    // Pumping comes first, so that a click still waiting in the queue reaches OnCommand before the
    // flag is read.
    PeekAndPump();
    if (!progress.isCancelled())
        return false;
    brisco::MsgLoader strings(origcheck::getInstance()->getModuleHandle());
    std::string caption;
    std::string question;
    strings.loadMsg(IDS_CAPTION, caption);
    strings.loadMsg(IDS_CANCEL_QUESTION, question);
    if (MessageBox(mainWindow(), question.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDOK)
        return true;
    // A declined question clears the flag; otherwise the next poll would ask again at once.
    progress.setCancelled(false);
    return false;
}

bool origcheckReciver::GetTargetFiles(std::vector<brisco::PelnaRealFile*>& files)
{
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    unsigned* id = veltro::getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* object = id ? objects->getIPelna(*id) : nullptr;
    if (!object)
        return false;
    files = targetFiles(object);
    return true;
}

}  // namespace OrgCheck
