#pragma once
// The folder tree's message hook: turns a context-menu request, a double
// click, dropped files, the end of a label edit and the Delete key into
// requests to the main window, whose controllers run the commands.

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
    // The Delete key: the Edit menu's file removal, when it is enabled.
    bool removeSelected();
    HTREEITEM m_editing = nullptr;
};

}  // namespace veltro
