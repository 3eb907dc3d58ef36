/*
 * Carries out application-level commands: closing views or the whole project, opening help and web
 * targets, showing a context menu or the version box, and handing out string resources. Each
 * action reads its arguments by name from the command's parameter bag, fetches the managers it
 * needs by product id or for the active product, and reports the outcome as a bool. Closing the
 * project depends on order, since windows must be gone before the hierarchy, objects and command
 * history behind them are emptied.
 */
#include "framework/kernel/appreceivers.h"

#include <cstring>
#include <list>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/helpfiles.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/productkey.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/waitcursor.h"
#include "framework/kernel/windowmanager.h"
#include "interfaces/modinfo/cversionview.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/menu.h"
#include "platform/win/messagebox.h"
#include "platform/win/shell.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::TREE_BAR;
using frameworkids::RESULT_BAR;
using frameworkids::RELATE_PREVIEW_SPLIT;
using frameworkids::CLOSE_VIEW;

}  // namespace

// Asks each listed view to close through its own system command and leaves the tree and result
// bars open. The result is true even when a view stays open, so it does not tell whether all of
// them closed.
bool AllWndCloseReciver::action()
{
    auto* windows = brisco::fetchActiveManager<WindowManager>(WindowManager::MANAGER_ID);
    // Closing a window takes it off the manager's list, so walk a copy.
    std::list<WindowManager::WindowType> views;
    for (const WindowManager::WindowType& entry : windows->getWndList()) {
        if (entry.window && entry.type != TREE_BAR && entry.type != RESULT_BAR)
            views.push_back(entry);
    }
    for (const WindowManager::WindowType& entry : views) {
        CWnd* target = entry.window;
        // For this type the close goes to the parent frame instead of the listed window; without a
        // parent frame the entry is skipped.
        if (entry.type == RELATE_PREVIEW_SPLIT)
            target = reinterpret_cast<CWnd*>(entry.window->GetParentFrame());
        if (target)
            ::SendMessage(target->GetSafeHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return true;
}

// Empties the project step by step and stops at the first refusal. Nothing is rolled back: when a
// window declines to close, the applied templates have already been removed.
bool AppCloseReceiver::action()
{
    try {
        const unsigned productId = getProductID();
        auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
        brisco::CommonMasterOperator templates(masters->getMaster({productId, brisco::MT_TEMPLATEAPPLY}), true);
        if (templates.initData()) {
            // Entry 1 is removed each time until the count reaches zero, so three entries take
            // three passes; a failed removal also ends the loop.
            while (templates.getCount() > 0 && templates.removeData(1)) {
            }
            if (brisco::TemplateMasterManager* manager = brisco::CoreMain::getTemplateMasterManager(productId))
                manager->unload();
        }

        auto* windows = brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
        while (!windows->getWndList().empty()) {
            CWnd* window = windows->getWndList().front().window;
            // The message is sent, not posted, so the answer is known here: zero means the view
            // was not closed, and the project close stops with it.
            const LRESULT closed = ::SendMessage(mainwindow::handle(), WM_USER, CLOSE_VIEW,
                                                 reinterpret_cast<LPARAM>(::GetSafeHwnd(window)));
            if (!closed)
                return false;
            // A close that leaves the window listed would repeat for ever.
            if (!windows->getWndList().empty() && windows->getWndList().front().window == window)
                return false;
        }

        // Reached only once no window is listed. A failure here leaves the objects, the command
        // history and the modified mark untouched.
        if (!brisco::fetchManager<brisco::HierarchyManager>(productId, brisco::HierarchyManager::MANAGER_ID)->removeAll())
            return false;
        brisco::fetchManager<brisco::ObjectManager>(productId, brisco::ObjectManager::MANAGER_ID)->removeAll();
        brisco::fetchManager<CommandManager>(productId, CommandManager::MANAGER_ID)->clear();
        brisco::fetchManager<CommandUtils>(productId, CommandUtils::MANAGER_ID)->modified(false);

        // Without a main window there is nothing to repaint, and the close still counts as
        // successful.
        if (HWND main = mainwindow::handle()) {
            RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            UpdateWindow(main);
            DrawMenuBar(main);
            mainwindow::recalcLayout();
            ::SetWindowText(main, getApplicationName().c_str());
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Uses the active product, not the command's own product id. An empty key path gives an empty
// name, which then becomes the window title.
std::string AppCloseReceiver::getApplicationName() const
{
    const std::string key = getProductKeyPath(brisco::CoreMain::getActiveProductID());
    return key.empty() ? std::string() : readMachineText(key, "AppName");
}

// Destroys one window and then takes its observer's subject off the change manager. False can also
// come back after the window is gone, when the entry had no observer or the subject was not
// removed.
bool CloseReciver::action()
{
    HWND window = nullptr;
    if (std::list<void*>* values = getParameter() ? getParameter()->getParameter("WndHandle") : nullptr) {
        // Values are pointers to handles. The first one that is neither null nor pointing to a
        // null handle wins; if none qualifies, the lookup below runs with a null window.
        for (void* value : *values) {
            if (value && *static_cast<HWND*>(value)) {
                window = *static_cast<HWND*>(value);
                break;
            }
        }
    }
    const unsigned productId = getProductID();
    auto* windows = brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
    auto* changes = brisco::fetchManager<ChangeManager>(productId, ChangeManager::MANAGER_ID);
    // Held by value because the observer is needed after destroyWnd; the observer itself must
    // outlive that call.
    const WindowManager::WindowType entry = windows->getWnd(window);
    if (!entry.window && !entry.observer)
        return false;
    if (!windows->destroyWnd(entry.window))
        return false;
    return entry.observer && changes->removeSubject(entry.observer->getSubject());
}

// A target that cannot be opened is reported to the user but still returns true; false is left for
// exceptions. A missing path is passed on as an empty string.
bool HelpOpenReciver::action()
{
    try {
        const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
        const std::string file = path ? *path : std::string();
        // ShellExecute returns no real handle: values above 32 mean success, and 32 or less is an
        // error code.
        HINSTANCE result = ShellExecute(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOW);
        // No program here opens the other platform's compiled help: say why rather than only that
        // the file is missing.
        if (reinterpret_cast<INT_PTR>(result) <= 32)
            frameworkMessageBox(helpNotShownText(file, file), MB_OK);
        return true;
    } catch (...) {
        frameworkMessageBox(loadFrameworkString(61313), MB_OK);
        return false;
    }
}

// Only results 2 (file not found) and 3 (path not found) bring up a message. Another error, such
// as 5 for access denied, passes silently, and the command returns true in every case.
bool FAQReciver::action()
{
    const std::string* url = getFirstParameter<std::string>(getParameter(), "Path");
    const std::string target = url ? *url : std::string();
    const INT_PTR result = reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW));
    if (result == 2 || result == 3) {
        std::string text;
        brisco::MsgLoader(frameworkModule()).loadMsg(61282, text, target, "", "", "");
        frameworkMessageBox(text, MB_OK);
    }
    return true;
}

// The command id also selects the menu resource. The object named by "Target" must exist, because
// checkMenu adjusts the menu to it before anything is shown.
bool ContextMenuReceiver::action()
{
    auto* resources = brisco::fetchActiveManager<ResourceManager>(ResourceManager::MANAGER_ID);
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    HMENU menu = resources->getMenu(getCommandID());
    if (!menu)
        return false;
    checkMenu(object, menu);
    const HWND* window = getFirstParameter<HWND>(getParameter(), "WndHandle");
    const POINT* point = getFirstParameter<POINT>(getParameter(), "POINT_XY");
    const HWND view = window ? *window : nullptr;
    DrawMenuBar(view);
    // The popup is the first submenu, since the loaded menu is only its container.
    if (HMENU popup = GetSubMenu(menu, 0)) {
        // The controllers see the items before the menu shows, as when Windows opens a popup.
        if (auto* frame = dynamic_cast<CFrameWnd*>(mainwindow::get()))
            frame->updateMenu(popup);
        // The chosen item reaches the main window as an ordinary menu command. Without a
        // "POINT_XY" value the menu opens at the screen's origin.
        TrackPopupMenu(popup, TPM_RIGHTBUTTON, point ? point->x : 0, point ? point->y : 0, 0, mainwindow::handle(), nullptr);
    }
    // Destroys the popup too, as it is a submenu of this menu, so neither handle may be used
    // afterwards.
    DestroyMenu(menu);
    DrawMenuBar(view);
    return true;
}

// Turns an exception into an empty path, which action() takes as a reason to return false without
// showing the box.
std::string modinfoReciver::getRegistPath()
{
    try {
        return getProductKeyPath(getProductID());
    } catch (...) {
        return {};
    }
}

bool modinfoReciver::action()
{
    WaitCursor cursor;
    try {
        const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
        CVersionView box(path ? *path : std::string(), 128);
        const std::string key = getRegistPath();
        if (key.empty())
            return false;
        const std::string appName = readMachineText(key, "AppName");
        // The suffix comes from a string resource. Name and company are read below this longer
        // key, while id, version and e-mail are read from the product key itself.
        const std::string userKey = key + loadFrameworkString(61278);
        box.setValue(0, appName + loadFrameworkString(61279));
        box.setValue(1, appName);
        box.setValue(2, HKEY_LOCAL_MACHINE, userKey, "Name");
        box.setValue(3, HKEY_LOCAL_MACHINE, userKey, "Company");
        box.setValue(4, HKEY_LOCAL_MACHINE, key, "ID");
        box.setValue(5, loadFrameworkString(61280));
        box.setValue(7, HKEY_LOCAL_MACHINE, key, "Version");
        box.setValue(10, HKEY_LOCAL_MACHINE, key, "Email");
        box.DoModal();
        return true;
    } catch (...) {
        return false;
    }
}

// Copies the first line of a string resource into a buffer the caller owns, which must have room
// for STRING_REQUEST_SIZE bytes.
bool GetResourceReceiver::action()
{
    char** buffer = getFirstParameter<char*>(getParameter(), "GetStringResource");
    const unsigned short* id = getFirstParameter<unsigned short>(getParameter(), "GetStringResourceID");
    auto* resources = brisco::fetchActiveManager<ResourceManager>(ResourceManager::MANAGER_ID);
    if (!buffer || !*buffer || !id)
        return false;
    std::string line = extractLine(resources->getStringResource(*id), 0);
    // Cut at a character boundary so that the buffer holds the line and its terminator.
    if (line.size() >= STRING_REQUEST_SIZE) {
        // line[cut] is the first byte dropped; while it is a UTF-8 continuation byte, the cut
        // would split a character and moves back. With a size of 8 and a three-byte character at
        // bytes 5 to 7, the cut goes from 7 to 5 and the whole character is left out.
        std::size_t cut = STRING_REQUEST_SIZE - 1;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        line.resize(cut);
    }
    // The extra byte is the terminator; after the cut above, the copy is at most
    // STRING_REQUEST_SIZE bytes.
    std::memcpy(*buffer, line.c_str(), line.size() + 1);
    return true;
}

}  // namespace veltro
