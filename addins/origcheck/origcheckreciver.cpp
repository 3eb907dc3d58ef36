#include "addins/origcheck/origcheckreciver.h"

#include <filesystem>

#include "addins/frame/addinframe.h"
#include "addins/origcheck/orgcheckdlg.h"
#include "addins/origcheck/orgcheckinfo.h"
#include "addins/origcheck/orgchecktext.h"
#include "addins/origcheck/origcheck.h"
#include "addins/origcheck/origcheckids.h"
#include "addins/origcheck/origchecktargets.h"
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
    if (files.size() == 1) {
        strings.loadMsg(IDS_ASK_FILE, question, fileNameOf(*files.front()), "", "", "");
    } else {
        const std::string folder = std::filesystem::path(files.front()->getPath()).parent_path().filename().string();
        strings.loadMsg(IDS_ASK_FOLDER, question, folder, "", "", "");
    }
    std::string caption;
    strings.loadMsg(IDS_CAPTION, caption);
    if (MessageBox(mainWindow(), question.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    OrgCheckInfoManager results;
    for (brisco::PelnaRealFile* file : files)
        checkDocument(fileNameOf(*file), file->getPath(), results);
    COrgCheckDlg dialog(nullptr);
    dialog.setInfoManager(&results);
    dialog.DoModal();
    return true;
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
