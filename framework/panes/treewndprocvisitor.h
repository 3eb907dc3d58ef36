#pragma once
// The folder tree's message hook: turns a context-menu request, a double
// click, dropped files and the end of a label edit into requests to the main
// window, whose controllers run the commands.

#include "framework/kernel/wndprocvisitor.h"
#include "platform/mfc/ctreectrl.h"

struct HDROP__;

namespace veltro {

class TreeListCtrl;

class TreeWndProcVisitor : public WndProcVisitor {
public:
    TreeWndProcVisitor() = default;

    bool WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* message) override;
    virtual TreeListCtrl* getTreeCtrl();
    virtual bool dropFilesHandler(HDROP__* drop);
    virtual bool contextMenu(LPARAM lParam);
    // Raises unless the selected object is a user folder.
    virtual bool onBeginLabelEdit(NMTVDISPINFO* info);
    virtual bool onEndLabelEdit(NMTVDISPINFO* info);
    virtual bool doubleClick(LPARAM lParam);

    HTREEITEM getTargetItem(CPoint point);

private:
    HTREEITEM m_editing = nullptr;
};

}  // namespace veltro
