#include "framework/controllers/appcontrollers.h"

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/productkey.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::REFRESH;
constexpr unsigned ENVIRONMENT = 24587;
constexpr unsigned APP_MASTER = 24589;
constexpr unsigned SCHEMA_CONVERT = 24590;
constexpr unsigned APP_MASTER_UPDATE = 32833;
constexpr unsigned APP_MASTER_CANCEL = 32834;
using frameworkids::CLOSE_PROJECT;
constexpr unsigned SAVE_PROJECT = 24579;
constexpr unsigned EXIT = 24582;
using frameworkids::CLOSE_ALL_VIEWS;
using frameworkids::CLOSE_VIEW;
constexpr unsigned VERSION_BOX = 25277;
constexpr unsigned HELP = 25278;
constexpr unsigned FAQ = 25279;
constexpr unsigned STRING_RESOURCE = 32857;
constexpr unsigned SAVE_QUESTION = 61249;
constexpr unsigned VERSION_DATA_FILE = 61277;

// The record of a status-text request as the main window sends it.
struct StringResourceRequest {
    char* buffer;
    unsigned id;
};

// A query of the window manager that fails leaves the item disabled: the
// menu is drawn while no edition has set its window manager up.
template <typename Query>
void enableBy(CCmdUI* cmdUI, Query query)
{
    try {
        cmdUI->Enable(query() ? TRUE : FALSE);
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
}

bool runWithNewBag(unsigned id)
{
    ICommand* command = getManagerAs<CommandUtils>()->createCommand(id);
    if (!command)
        throw brisco::PelnaCoreException();
    command->setParameter(new CommandParameter(command->getType()));
    return runProcessCommand(command);
}

bool runNestedWithPath(unsigned id, const std::string& path)
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 0});
    bag->setParameter("Path", new std::string(path), nullptr);
    return inProcessCommandWithParameter(id, bag);
}

}  // namespace

bool isProjectOpen(unsigned productId)
{
    return brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID)->getMainTreeObserver() != nullptr;
}

int DefaultController::OnCommand(unsigned, void*)
{
    return 0;
}

int DefaultController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case 24677:
    case 24678:
    case 24679:
    case 24682:
    case 24685:
    case 24778:
    case 24779:
    case 24877:
    case 25177:
        cmdUI->Enable(FALSE);
        return 1;
    default:
        return 0;
    }
}

int AllUpdateController::OnCommand(unsigned id, void*)
{
    return id == REFRESH && action() ? 1 : 0;
}

int AllUpdateController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == REFRESH && onUpdateAllUpdate(cmdUI) ? 1 : 0;
}

bool AllUpdateController::action()
{
    CommandUtils* utils = getCommandUtils();
    if (!utils)
        return false;
    ICommand* notify = createChangeCommand(getProductID(), REFRESH, 0, new CommandParameter({getProductID(), REFRESH, 0}));
    if (!notify)
        throw brisco::PelnaCoreException();
    return utils->processCommand(notify);
}

bool AllUpdateController::onUpdateAllUpdate(CCmdUI* cmdUI)
{
    enableBy(cmdUI, [this] { return isProjectOpen(getProductID()); });
    return true;
}

int AppCloseController::OnCommand(unsigned id, void*)
{
    return id == CLOSE_PROJECT && onAction() ? 1 : 0;
}

int AppCloseController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == CLOSE_PROJECT && onUpdateAction(cmdUI) ? 1 : 0;
}

bool AppCloseController::onAction()
{
    return checkModified() && closeProc();
}

bool AppCloseController::checkModified()
{
    CommandUtils* utils = nullptr;
    try {
        utils = getCommandUtils();
    } catch (const brisco::PelnaCoreException&) {
        return false;
    }
    if (!utils->modified())
        return true;
    switch (frameworkMessageBox(loadFrameworkString(SAVE_QUESTION), MB_ICONWARNING | MB_YESNOCANCEL)) {
    case IDNO:
        return true;
    case IDYES:
        return ::SendMessage(mainwindow::handle(), WM_USER, SAVE_PROJECT, 0) != 0 && !utils->modified();
    default:
        return false;
    }
}

bool AppCloseController::closeProc()
{
    ::SendMessage(mainwindow::handle(), WM_USER, CLOSE_ALL_VIEWS, 0);
    return runWithNewBag(CLOSE_PROJECT);
}

bool AppCloseController::onUpdateAction(CCmdUI* cmdUI)
{
    enableBy(cmdUI, [this] { return isProjectOpen(getProductID()); });
    return true;
}

int AppExitController::OnCommand(unsigned id, void*)
{
    return id == EXIT && onAction() ? 1 : 0;
}

int AppExitController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID == EXIT)
        cmdUI->Enable(TRUE);
    return 0;
}

bool AppExitController::onAction()
{
    ::SendMessage(mainwindow::handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

int CloseViewController::OnCommand(unsigned id, void* extra)
{
    return id == CLOSE_VIEW && onCloseView(extra) ? 1 : 0;
}

int CloseViewController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID == CLOSE_VIEW)
        cmdUI->Enable(TRUE);
    return 0;
}

bool CloseViewController::onCloseView(void* extra)
{
    ICommand* command = getManagerAs<CommandUtils>()->createCommand(CLOSE_VIEW);
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setParameter("WndHandle", new HWND(static_cast<HWND>(extra)), nullptr);
    return runProcessCommand(command);
}

int modinfoController::OnCommand(unsigned id, void*)
{
    switch (id) {
    case VERSION_BOX: return onmodinfo() ? 1 : 0;
    case HELP: return onOpenHelp() ? 1 : 0;
    case FAQ: return onOpenFAQ() ? 1 : 0;
    default: return 0;
    }
}

int modinfoController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != VERSION_BOX)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

std::string modinfoController::getProductID() const
{
    return std::to_string(Controller::getProductID());
}

// The version data file lies in the installation's folder, where the system
// folder held it.
bool modinfoController::onmodinfo()
{
    runNestedWithPath(VERSION_BOX,
                      brisco::CoreMain::getApplicationPath() + "/" + getProductID() + loadFrameworkString(VERSION_DATA_FILE));
    return true;
}

bool modinfoController::onOpenHelp()
{
    runNestedWithPath(HELP, brisco::CoreMain::getApplicationPath() + "/HELP/" + getProductID() + "/help.chm");
    return true;
}

bool modinfoController::onOpenFAQ()
{
    const std::string key = getRegistPath();
    if (key.empty())
        return true;
    const std::string url = getFAQURL(key);
    if (!url.empty())
        runNestedWithPath(FAQ, url);
    return true;
}

std::string modinfoController::getRegistPath()
{
    try {
        return getProductKeyPath(Controller::getProductID());
    } catch (...) {
        return {};
    }
}

std::string modinfoController::getFAQURL(std::string key)
{
    try {
        return readMachineText(key, "FAQ");
    } catch (...) {
        return {};
    }
}

int ResourceController::OnCommand(unsigned id, void* extra)
{
    return id == STRING_RESOURCE && onStringResource(extra) ? 1 : 0;
}

int ResourceController::OnUpdateCmdUI(CCmdUI*)
{
    return 0;
}

bool ResourceController::onStringResource(void* extra)
{
    const auto* request = static_cast<const StringResourceRequest*>(extra);
    if (!request)
        return false;
    auto* bag = new CommandParameter({Controller::getProductID(), STRING_RESOURCE, 0});
    bag->setParameter("GetStringResource", new char*(request->buffer), nullptr);
    bag->setParameter("GetStringResourceID", new unsigned short(static_cast<unsigned short>(request->id)), nullptr);
    inProcessCommandWithParameter(STRING_RESOURCE, bag);
    return true;
}

int AppMasterController::OnCommand(unsigned id, void*)
{
    switch (id) {
    case APP_MASTER: return onAppMaster() ? 1 : 0;
    case APP_MASTER_UPDATE: return onAppMasterUpdate() ? 1 : 0;
    case APP_MASTER_CANCEL: return onAppMasterCancel() ? 1 : 0;
    default: return 0;
    }
}

int AppMasterController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == APP_MASTER && onUpdateAppMaster(cmdUI) ? 1 : 0;
}

bool AppMasterController::onAppMaster()
{
    return getCommandUtils() && runWithNewBag(APP_MASTER);
}

bool AppMasterController::onAppMasterUpdate()
{
    CommandUtils* utils = getCommandUtils();
    if (!utils)
        return false;
    std::unique_ptr<ICommand> notify(createChangeCommand(
        getProductID(), APP_MASTER_UPDATE, 0, new CommandParameter({getProductID(), APP_MASTER_UPDATE, 0})));
    if (!notify)
        throw brisco::PelnaCoreException();
    return utils->inProcessCommand(notify.get());
}

bool AppMasterController::onAppMasterCancel()
{
    CommandUtils* utils = getCommandUtils();
    if (!utils)
        return false;
    ICommand* notify = createChangeCommand(getProductID(), APP_MASTER_CANCEL, 0,
                                           new CommandParameter({getProductID(), APP_MASTER_CANCEL, 0}));
    if (!notify)
        throw brisco::PelnaCoreException();
    return utils->processCommand(notify);
}

bool AppMasterController::onUpdateAppMaster(CCmdUI* cmdUI)
{
    enableBy(cmdUI, [] { return isProjectOpen(brisco::CoreMain::getActiveProductID()); });
    return true;
}

int EnvironmentDlgController::OnCommand(unsigned id, void*)
{
    return id == ENVIRONMENT && action() ? 1 : 0;
}

bool EnvironmentDlgController::action()
{
    runWithNewBag(ENVIRONMENT);
    return true;
}

int SchemaConvertController::OnCommand(unsigned id, void*)
{
    return id == SCHEMA_CONVERT && onConvert() ? 1 : 0;
}

int SchemaConvertController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == SCHEMA_CONVERT && onUpdateConvert(cmdUI) ? 1 : 0;
}

bool SchemaConvertController::onConvert()
{
    runWithNewBag(SCHEMA_CONVERT);
    return true;
}

bool SchemaConvertController::onUpdateConvert(CCmdUI* cmdUI)
{
    cmdUI->Enable(isProjectOpen(getProductID()) ? TRUE : FALSE);
    return true;
}

}  // namespace veltro
