#include "framework/controllers/assistfilecontroller.h"

#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/commands/assistfilereadreciver.h"
#include "framework/controllers/appcontrollers.h"
#include "framework/kernel/checkproductid.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/copenfiledialog.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/files.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::CLOSE_PROJECT;
constexpr unsigned OPEN_TITLE = 61275;
constexpr unsigned SAVE_TITLE = 61276;
constexpr unsigned IMPORT_TITLE = 61296;
constexpr DWORD OPEN_FLAGS = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD ASSIST_SAVE_FLAGS = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
constexpr DWORD IMPORT_FLAGS = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
const char* const PROJECT_FILE_PATH = "ASSISTFILEPATH";
const char* const SAVE_FOLDER = "ASSISTFILEINITPATH";
const char* const OTHER_PRODUCT = "違う製品のファイルを開くことはできません。\n製品ID：%s\nファイルID：%s";
const char* const READ_ONLY = "指定したファイルは読取専用です。";

bool isReadOnly(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool exists(const std::string& path)
{
    WIN32_FIND_DATA found;
    HANDLE search = ::FindFirstFile(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return true;
}

// The project-file master; null before the first project made it.
brisco::IMaster* projectFileMaster(unsigned productId)
{
    return getManagerAs<brisco::CommonMasterManager>()->getMaster({productId, brisco::MT_ASSISTFILE});
}

// The data of the first entry of a target of the project-file master.
bool projectFileEntry(unsigned productId, const char* target, std::string& data)
{
    brisco::IMaster* master = projectFileMaster(productId);
    if (!master)
        return false;
    brisco::CommonMasterOperator entries(master, false);
    if (!entries.initData())
        return false;
    std::vector<brisco::MasterData> found;
    if (entries.getData(found, target, "") == 0)
        return false;
    data = found.front().getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
    return true;
}

bool closeProject()
{
    return ::SendMessage(mainwindow::handle(), WM_USER, CLOSE_PROJECT, 0) != 0;
}

}  // namespace

int AssistFileController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case OPEN: return onAssistFileRead(extra) ? 1 : 0;
    case SAVE: return onAssistFileOverWrite() ? 1 : 0;
    case SAVE_AS: return onAssistFileCreate() ? 1 : 0;
    case IMPORT: return onQdsFileTaking(extra) ? 1 : 0;
    case DIRECT_READ: return onAssistFileDirectRead(extra) ? 1 : 0;
    default: return 0;
    }
}

int AssistFileController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case OPEN: return onUpdateAssistFileRead(cmdUI) ? 1 : 0;
    case SAVE: return onUpdateAssistFileOverWrite(cmdUI) ? 1 : 0;
    case SAVE_AS: return onUpdateAssistFileCreate(cmdUI) ? 1 : 0;
    case IMPORT: return onUpdateQdsFileTaking(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

bool AssistFileController::projectOpen()
{
    return isProjectOpen(getProductID());
}

bool AssistFileController::runWithPath(unsigned id, const std::string& path)
{
    auto* bag = new CommandParameter({getProductID(), id, 0});
    bag->setParameter("Path", new std::string(path), nullptr);
    return processCommandWithParameter(id, bag);
}

bool AssistFileController::onAssistFileRead(void* extra)
{
    const std::string filter = getFileFilter();
    CFileDialog dialog(TRUE, nullptr, nullptr, OPEN_FLAGS, filter.c_str(), mainwindow::get());
    const std::string title = loadFrameworkString(OPEN_TITLE);
    dialog.m_ofn.lpstrTitle = title.c_str();
    std::string folder;
    if (extra && !::IsWindow(static_cast<HWND>(extra))) {
        folder = static_cast<const char*>(extra);
        if (!folder.empty() && exists(folder))
            dialog.m_ofn.lpstrInitialDir = folder.c_str();
    }
    if (dialog.DoModal() != IDOK)
        return true;
    readAssistFileProc(static_cast<const char*>(dialog.GetPathName()));
    return true;
}

bool AssistFileController::readAssistFileProc(const std::string& path)
{
    // The open project stays unless the file can replace it.
    if (!checkID(path) || !AssistFileReadReciver::checkOpenable(getProductID(), path) || !closeProject())
        return true;
    runWithPath(OPEN, path);
    return true;
}

bool AssistFileController::checkID(const std::string& path)
{
    CheckProductID check;
    check.setPath(path);
    const unsigned fileProduct = check.getProductID();
    const unsigned active = brisco::CoreMain::getActiveProductID();
    // A file that records no product is not refused here; the read says what is wrong with it.
    if (fileProduct == 0 || check.check(active) != 0)
        return true;
    AfxMessageBox(formatString(OTHER_PRODUCT, std::to_string(active).c_str(), std::to_string(fileProduct).c_str()).c_str(),
                  MB_OK);
    return false;
}

bool AssistFileController::onAssistFileDirectRead(void* extra)
{
    if (!extra)
        return false;
    std::string path;
    // The start-up command sends plain text; other callers a bag with "Path".
    if (CommandParameter::isParameter(extra)) {
        const std::string* given = getFirstParameter<std::string>(static_cast<CommandParameter*>(extra), "Path");
        if (!given)
            return false;
        path = *given;
    } else {
        path = static_cast<const char*>(extra);
    }
    if (!checkExt(path))
        return false;
    readAssistFileProc(path);
    return true;
}

bool AssistFileController::onUpdateAssistFileRead(CCmdUI*)
{
    return true;
}

bool AssistFileController::onAssistFileOverWrite()
{
    std::string path;
    if (!getAssistFilePath(path)) {
        onAssistFileCreate();
        return true;
    }
    if (isReadOnly(path)) {
        ::SendMessage(mainwindow::handle(), WM_USER, SAVE_AS, 0);
        return true;
    }
    runWithPath(SAVE_AS, path);
    return true;
}

bool AssistFileController::onUpdateAssistFileOverWrite(CCmdUI* cmdUI)
{
    // One state with the close question: a project that has changes is saved (under a name
    // asked for when it has none yet, as a read medium's project), as is one with its file.
    std::string path;
    bool changed = false;
    if (projectOpen()) {
        try {
            changed = getCommandUtils()->modified();
        } catch (const brisco::PelnaCoreException&) {
            changed = false;
        }
    }
    cmdUI->Enable(projectOpen() && (getAssistFilePath(path) || changed) ? TRUE : FALSE);
    return true;
}

bool AssistFileController::onAssistFileCreate()
{
    for (;;) {
        const std::string extension = getDefaultExt();
        const std::string filter = getFileFilter();
        CFileDialog dialog(FALSE, extension.c_str(), nullptr, ASSIST_SAVE_FLAGS, filter.c_str(), mainwindow::get());
        const std::string title = loadFrameworkString(SAVE_TITLE);
        dialog.m_ofn.lpstrTitle = title.c_str();
        brisco::IMaster* master = projectFileMaster(getProductID());
        if (!master || !brisco::CommonMasterOperator(master, false).initData())
            return false;
        std::string folder;
        if (projectFileEntry(getProductID(), SAVE_FOLDER, folder))
            dialog.m_ofn.lpstrInitialDir = folder.c_str();
        if (dialog.DoModal() != IDOK)
            return true;
        const std::string chosen = static_cast<const char*>(dialog.GetPathName());
        if (isReadOnly(chosen)) {
            AfxMessageBox(READ_ONLY, MB_OK);
            continue;
        }
        runWithPath(SAVE_AS, chosen);
        return true;
    }
}

bool AssistFileController::onUpdateAssistFileCreate(CCmdUI* cmdUI)
{
    // A menu item keeps the state it was last given: the one disabled while no project was open
    // is enabled again by the next update.
    cmdUI->Enable(projectOpen() ? TRUE : FALSE);
    return true;
}

bool AssistFileController::onQdsFileTaking(void*)
{
    const std::string filter = getFileFilter();
    std::unique_ptr<COpenFileDialog> dialog;
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        dialog = std::make_unique<COpenFileDialog>(TRUE, nullptr, nullptr, IMPORT_FLAGS, filter.c_str(),
                                                   mainwindow::get());
    }
    const std::string title = loadFrameworkString(IMPORT_TITLE);
    dialog->m_ofn.lpstrTitle = title.c_str();
    if (dialog->DoModal() != IDOK)
        return true;
    const std::string chosen = static_cast<const char*>(dialog->GetPathName());
    if (!checkID(chosen))
        return true;
    auto* bag = new CommandParameter({getProductID(), IMPORT, 0});
    bag->setParameter("Path", new std::string(chosen), nullptr);
    bag->setParameter("GeneralInt", new int(dialog->getImportOption()), nullptr);
    processCommandWithParameter(IMPORT, bag);
    return true;
}

bool AssistFileController::onUpdateQdsFileTaking(CCmdUI* cmdUI)
{
    cmdUI->Enable(projectOpen() ? TRUE : FALSE);
    return true;
}

bool AssistFileController::getAssistFilePath(std::string& path)
{
    return projectFileEntry(getProductID(), PROJECT_FILE_PATH, path);
}

std::string AssistFileController::getDefaultExt()
{
    return {};
}

std::string AssistFileController::getFileFilter()
{
    return {};
}

bool AssistFileController::checkExt(std::string)
{
    return true;
}

}  // namespace veltro
