/*
 * Adds the external tools to a product and carries out their menu updates and commands. Loading
 * registers the command ids and two controllers; a chosen item then goes from toollaunchController
 * through a command object to its receiver, whose action does the work. No tool list is kept
 * between calls: updates and receivers read the tool file again, so a changed file takes effect at
 * once. A menu id and a tool number differ by TOOL_COMMAND_BASE, so 25096 is tool 2.
 */
#include "addins/toollaunch/toollaunch.h"

#include "addins/frame/addincommandrun.h"
#include "addins/toollaunch/externalapp.h"
#include "addins/toollaunch/listboxexdlg.h"
#include "addins/toollaunch/toollaunchids.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/shell.h"

namespace Extern {

namespace {

// Both ends belong to the range, 25095 to 25110. The settings command 25111 follows directly and
// is not a tool.
bool isToolCommand(unsigned id)
{
    return id >= FIRST_TOOL_COMMAND && id <= LAST_TOOL_COMMAND;
}

}  // namespace

toollaunch* toollaunch::getInstance()
{
    return addinframe::singleton<toollaunch>();
}

toollaunch::toollaunch()
    : SimpleAddIn("toollaunch", "外部アプリケーション起動アドイン", SETTINGS_COMMAND, PELNA_THIS_MODULE())
{
}

veltro::Controller* toollaunch::createController(unsigned productId)
{
    return new toollaunchController(productId);
}

void toollaunch::setExtensionCommand(unsigned id, veltro::CommandUtils* utils)
{
    utils->setExtensionCommand({id, getModuleHandle(), false});
}

bool toollaunch::load(unsigned productId)
{
    // Has to come first, because the managers below are fetched with getProductID().
    setProductID(productId);
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(getProductID(), veltro::CommandUtils::MANAGER_ID);
    setExtensionCommand(addinframe::TOOLS_MENU, utils);
    setExtensionCommand(SETTINGS_COMMAND, utils);
    for (unsigned id = FIRST_TOOL_COMMAND; id <= LAST_TOOL_COMMAND; ++id)
        setExtensionCommand(id, utils);
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(getProductID(), veltro::ControllerManager::MANAGER_ID);
    bool accepted = true;
    // The cast gives both list elements the same type, which the braced list needs. An accepted
    // controller is left to the manager and a refused one is deleted here. The loop still offers
    // the second after a refusal, but the menu template is then not registered and load returns
    // false.
    for (veltro::Controller* controller :
         {createController(productId), static_cast<veltro::Controller*>(new ExternMenuController(productId))}) {
        if (!controllers->appendController(controller)) {
            delete controller;
            accepted = false;
        }
    }
    return accepted && registerMenuTemplate();
}

int toollaunchController::OnCommand(unsigned id, void*)
{
    if (!isToolCommand(id) && id != SETTINGS_COMMAND)
        return 0;
    m_lastCommand = id;
    return action(id) ? 1 : 0;
}

bool toollaunchController::action(unsigned id)
{
    return addinframe::runAddInCommand(*this, id, addinframe::RunMode::Process);
}

int toollaunchController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == SETTINGS_COMMAND ? onUpdatetoollaunch(cmdUI) : 0;
}

// Returns 1 with or without a file, since the item has been dealt with either way. Without a file
// the old tool items are removed too, so none stays behind for a tool that can no longer be looked
// up.
int toollaunchController::onUpdatetoollaunch(CCmdUI* cmdUI)
{
    ExternalApp tools;
    // Enabled in so many words: an item greyed while the file was missing comes back with it.
    if (!tools.loadFile(ExternalApp::filePath(getProductID()))) {
        tools.clearToolMenu();
        cmdUI->Enable(FALSE);
    } else {
        cmdUI->Enable(tools.updateToolMenu() ? TRUE : FALSE);
    }
    return 1;
}

int ExternMenuController::OnCommand(unsigned, void*)
{
    return 0;
}

int ExternMenuController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return isToolCommand(cmdUI->m_nID) ? onUpdateMenutoollaunch(cmdUI) : 0;
}

int ExternMenuController::onUpdateMenutoollaunch(CCmdUI* cmdUI)
{
    ExternalApp tools;
    if (!tools.loadFile(ExternalApp::filePath(getProductID())))
        return 0;
    ExternalAppData* tool = nullptr;
    // For 25096 the number is 25096 - 25094 = 2. When no tool has that number the item keeps its
    // state and still counts as handled.
    if (tools.findEntry(static_cast<int>(cmdUI->m_nID - TOOL_COMMAND_BASE), tool))
        cmdUI->Enable(tool->exePath.empty() ? FALSE : TRUE);
    return 1;
}

veltro::Reciver* toollaunchCommand::createReceiver()
{
    return new toollaunchReciver(getMement(), getParameter());
}

veltro::Reciver* ExternCmdCommand::createReceiver()
{
    // One receiver class serves all sixteen ids, so it must be given the command id to know which
    // tool to start.
    return new ExternCmdReciver(getMement(), getParameter(), getType().commandId);
}

bool ExternCmdReciver::action()
{
    ExternalApp tools;
    if (!tools.loadFile(ExternalApp::filePath(getProductID())))
        return false;
    ExternalAppData* tool = nullptr;
    if (tools.findEntry(static_cast<int>(m_commandId - TOOL_COMMAND_BASE), tool) && !tool->exePath.empty()) {
        const HINSTANCE started =
            ShellExecute(nullptr, "open", tool->exePath.c_str(), tool->parameter.c_str(), nullptr, SW_SHOW);
        // ShellExecute reports success with a value above 32; anything up to 32 is an error code
        // and not a handle.
        if (reinterpret_cast<std::uintptr_t>(started) <= 32) {
            CWnd* main = AfxGetMainWnd();
            MessageBox(main ? main->GetSafeHwnd() : nullptr,
                       "外部アプリケーションの起動に失敗しました。\nアプリケーションパスを確認してください。",
                       "外部アプリケーションコマンド登録 エラー", MB_ICONWARNING);
        }
    }
    // Reached after a failed start as well, because the user has already been told. Only an
    // unreadable tool file makes the action fail.
    return Reciver::action();
}

bool toollaunchReciver::action()
{
    // Must outlive the dialog, whose resources are in this module and not in the program.
    const addinframe::ResourceScope resources(toollaunch::getInstance()->getModuleHandle());
    const std::string path = ExternalApp::filePath(getProductID());
    ExternalApp tools;
    if (!tools.loadFile(path))
        return false;
    CListBoxExDlg dialog(&tools);
    // The dialog works on the local list, so after a cancel the changes vanish with it and the
    // file and the menu stay as they were.
    if (dialog.DoModal() != IDOK)
        return Reciver::action();
    tools.saveFile(path);
    if (!tools.updateToolMenu())
        return false;
    return Reciver::action();
}

}  // namespace Extern
