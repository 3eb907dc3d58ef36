/*
 * Offers commands and update requests to the active product's controller manager, and falls back
 * to the frame's own handling when the manager does not take them. The manager is fetched anew for
 * each message, not stored. Splitters handed to the frame are kept until it is destroyed.
 */
#include "design/mdichildwndex.h"

#include "core/runtime/managerfetch.h"
#include "framework/kernel/controllermanager.h"
#include "platform/mfc/csplitterwnd.h"

namespace tarnel {

namespace {

constexpr int CODE_COMMAND = 273;  // WM_COMMAND: how the controllers know a command
constexpr UINT CLOSE_PROJECT = 24581;

veltro::ControllerManager* controllers()
{
    return brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
}

}  // namespace

IMPLEMENT_DYNCREATE(MDIChildWndEx, CMDIChildWnd)

MDIChildWndEx::MDIChildWndEx() = default;
MDIChildWndEx::~MDIChildWndEx() = default;

void MDIChildWndEx::addSplitter(std::unique_ptr<CSplitterWnd> splitter)
{
    m_splitters.push_back(std::move(splitter));
}

BOOL MDIChildWndEx::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // Only update requests that carry an object to update take the detour; other codes go straight
    // to the base class.
    if (code == CN_UPDATE_COMMAND_UI && extra) {
        if (controllers()->OnCmdMsg(id, code, extra, handlerInfo))
            return TRUE;
    }
    return CMDIChildWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL MDIChildWndEx::OnCommand(WPARAM wParam, LPARAM lParam)
{
    veltro::ControllerManager* manager = controllers();
    // The low word of wParam holds the command id; the high word is the notification code, which
    // is not passed on to the manager.
    const UINT id = LOWORD(wParam);
    // Closing the project must reach the frame's own handling.
    if (id != CLOSE_PROJECT && manager->OnCmdMsg(id, CODE_COMMAND, reinterpret_cast<void*>(lParam), nullptr))
        return TRUE;
    return CFrameWnd::OnCommand(wParam, lParam);
}

}  // namespace tarnel
