/*
 * Passes the tree window's messages from WindowProc and PreTranslateMessage to handlers that
 * hit-test the tree or read the message's data, pack the result into a heap-allocated bag and hand
 * it to mainwindow::sendRequest. The Delete key goes to the frame as WM_COMMAND instead. A label
 * edit spans several messages: onBeginLabelEdit notes the item in m_editing, and the Return key or
 * onEndLabelEdit later works on that item.
 */
#include "framework/panes/treewndprocvisitor.h"

#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/dropfiles.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned TREE_CONTEXT_MENU = 28672;
using frameworkids::DOUBLE_CLICK;
constexpr unsigned DROPPED_FILES = 32769;
using frameworkids::FILE_REMOVE;
using frameworkids::RENAME;

CommandParameter* newRequest(unsigned id)
{
    return new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 1});
}

// The casts to short keep the sign. A window left of the primary screen gives negative
// coordinates, and 0xFFFF must come out as -1, not 65535, for the keyboard test in contextMenu.
CPoint pointOf(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

// Null when no window is attached or the attached one is not a TreeListCtrl, so callers test the
// result.
TreeListCtrl* TreeWndProcVisitor::getTreeCtrl()
{
    return dynamic_cast<TreeListCtrl*>(getAttachedWindow());
}

HTREEITEM TreeWndProcVisitor::getTargetItem(CPoint point)
{
    TreeListCtrl* tree = getTreeCtrl();
    return tree ? tree->HitTest(point) : nullptr;
}

bool TreeWndProcVisitor::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CONTEXTMENU:
        return contextMenu(lParam);
    case WM_LBUTTONDBLCLK:
        doubleClick(lParam);
        return false;
    case WM_DROPFILES:
        return dropFilesHandler(reinterpret_cast<HDROP__*>(wParam));
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header && header->code == TVN_BEGINLABELEDIT)
            return onBeginLabelEdit(reinterpret_cast<NMTVDISPINFO*>(lParam));
        if (header && header->code == TVN_ENDLABELEDIT)
            return onEndLabelEdit(reinterpret_cast<NMTVDISPINFO*>(lParam));
        return true;
    }
    default:
        return false;
    }
}

bool TreeWndProcVisitor::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_DELETE)
        return removeSelected();
    if (!message || message->message != WM_KEYDOWN || message->wParam != VK_RETURN)
        return false;
    TreeListCtrl* tree = getTreeCtrl();
    CEdit* edit = tree ? tree->GetEditControl() : nullptr;
    if (!edit)
        return true;
    CString text;
    // The text is read before DestroyWindow, since the edit control and its text are gone
    // afterwards.
    edit->GetWindowText(text);
    tree->SetItemText(m_editing, 0, text.GetString());
    tree->SelectItem(m_editing);
    edit->DestroyWindow();
    return true;
}

bool TreeWndProcVisitor::removeSelected()
{
    // A name being edited keeps its Delete key.
    TreeListCtrl* tree = getTreeCtrl();
    if (!tree || tree->GetEditControl())
        return false;
    // The key asks for what the Edit menu's item would do, and only where that item is enabled.
    CWnd* frame = mainwindow::get();
    if (!frame)
        return true;
    CCmdUI state;
    state.m_nID = FILE_REMOVE;
    // In MFC the TRUE disables a command that has no handler, so such a command is not sent
    // either.
    state.DoUpdate(frame, TRUE);
    if (state.enabled())
        frame->SendMessage(WM_COMMAND, FILE_REMOVE, 0);
    return true;
}

bool TreeWndProcVisitor::contextMenu(LPARAM lParam)
{
    TreeListCtrl* tree = getTreeCtrl();
    // The message gives screen coordinates, or (-1, -1) when the keyboard asked for the menu. The
    // hit test needs client coordinates, while POINT_XY keeps the screen ones.
    const CPoint screen = pointOf(lParam);
    if (!tree || (screen.x == -1 && screen.y == -1))
        return false;
    CPoint client = screen;
    tree->ScreenToClient(&client);
    HTREEITEM item = tree->HitTest(client);
    if (!item)
        return false;
    tree->SetFocus();
    CommandParameter* bag = newRequest(TREE_CONTEXT_MENU);
    bag->setParameter("TREEITEM", new HTREEITEM(item), nullptr);
    bag->setParameter("WndHandle", new HWND(tree->m_hWnd), nullptr);
    bag->setParameter("POINT_XY", new POINT{screen.x, screen.y}, nullptr);
    return mainwindow::sendRequest(TREE_CONTEXT_MENU, bag);
}

bool TreeWndProcVisitor::doubleClick(LPARAM lParam)
{
    TreeListCtrl* tree = getTreeCtrl();
    // This message already carries client coordinates, so unlike contextMenu nothing is converted.
    HTREEITEM item = tree ? tree->HitTest(pointOf(lParam)) : nullptr;
    if (!item)
        return false;
    // The tree controller that takes the request deletes the bag; one nobody takes goes here.
    CommandParameter* bag = newRequest(DOUBLE_CLICK);
    bag->setParameter("TREEITEM", new HTREEITEM(item), nullptr);
    mainwindow::sendRequest(DOUBLE_CLICK, bag);
    return false;
}

bool TreeWndProcVisitor::dropFilesHandler(HDROP__* drop)
{
    TreeListCtrl* tree = getTreeCtrl();
    // The index 0xFFFFFFFF asks for the number of files. Both returns below come after DragFinish
    // when there is a handle, because that call frees the drop's memory.
    const UINT count = drop ? ::DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) : 0;
    if (!tree || count == 0) {
        if (drop)
            ::DragFinish(drop);
        return false;
    }
    POINT point{0, 0};
    ::DragQueryPoint(drop, &point);
    // A drop beside the items gives a null item; the request is still sent and carries that null.
    HTREEITEM item = tree->HitTest(CPoint(point.x, point.y));
    CommandParameter* bag = newRequest(DROPPED_FILES);
    bag->setParameter("TREEITEM", new HTREEITEM(item), nullptr);
    for (UINT i = 0; i < count; ++i) {
        // Read at the path's own length: a longer path must not come back cut.
        const UINT length = ::DragQueryFile(drop, i, nullptr, 0);
        // One byte more than the length, for the closing null: a path of 300 bytes needs 301.
        std::vector<char> buffer(length + 1, '\0');
        ::DragQueryFile(drop, i, buffer.data(), length + 1);
        bag->setParameter("Path", new std::string(buffer.data()), nullptr);
    }
    ::DragFinish(drop);
    return mainwindow::sendRequest(DROPPED_FILES, bag);
}

bool TreeWndProcVisitor::onBeginLabelEdit(NMTVDISPINFO*)
{
    auto* tree = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
    if (!tree)
        throw brisco::PelnaCoreException();
    brisco::TreeNode* node = tree->getSelectTreeNode();
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    if (!object || !object->hasRole(brisco::ROLE_USERFOLDER))
        throw brisco::PelnaCoreException();
    // Noted only after the checks, so a refused edit leaves m_editing as it was.
    m_editing = getTreeCtrl() ? getTreeCtrl()->GetSelectedItem() : nullptr;
    return true;
}

bool TreeWndProcVisitor::onEndLabelEdit(NMTVDISPINFO* info)
{
    // A cancelled edit arrives with a null text, and then nothing is renamed.
    if (!info || !info->item.pszText)
        return true;
    CommandParameter* bag = newRequest(RENAME);
    bag->setParameter("TREEITEM", new HTREEITEM(m_editing), nullptr);
    bag->setParameter("Rename", new std::string(info->item.pszText), nullptr);
    return mainwindow::sendRequest(RENAME, bag);
}

}  // namespace veltro
