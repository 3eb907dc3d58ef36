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
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"

namespace OrgCheck {

const char* const NOT_CHECKABLE = "チェックできません（文書ビューアがありません）";

namespace {

std::string extensionOf(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : cp932::toLower(path.substr(dot + 1));
}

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

void origcheckReciver::checkDocument(const std::string& name, const std::string& path, OrgCheckInfoManager& results)
{
    const std::string ext = extensionOf(path);
    if (ext == "pdf") {
        if (auto pages = pdfPageTexts(path)) {
            for (std::size_t i = 0; i < pages->size(); ++i)
                checkPageText(name, std::to_string(i + 1), (*pages)[i], path, results);
            return;
        }
    } else if (ext == "txt") {
        if (auto text = plainText(path)) {
            checkPageText(name, "1", *text, path, results);
            return;
        }
    }
    // Word-processor documents and workbooks are read by the document viewer object,
    // which this machine does not have; such a document is listed as not checkable.
    results.add(name, "", NOT_CHECKABLE, path);
}

}  // namespace OrgCheck
