#pragma once
// The tool list of the settings dialog: a list box whose items are edited in place, and the
// caption strip above it with its four buttons (new, delete, up, down). Both keep the dialog's
// tool entries in step with the items through the dialog's entry operations.

#include <string>

#include "platform/mfc/cedit.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/ctooltipctrl.h"
#include "platform/mfc/cwnd.h"

namespace Extern {

class CListBoxExDlg;

// What the in-place controls tell their list (the message CTRL_MSG, lParam pointing here).
struct CtrlMsgInfo {
    HWND sender = nullptr;
    int code = 0;   // 1 key, 2 button pressed, 3 focus lost
    int value = 0;  // the key, the sender's id, or the window getting the focus
    int x = 0;
    int y = 0;
};

class CInPlaceEdit : public CEdit {
public:
    // Created hidden as child 1 of the list, with the list's font.
    BOOL create(DWORD style, CWnd* list);
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWindow) override;

private:
    void tell(int code, int value);
    CWnd* m_parent = nullptr;
};

class CListBoxEx : public CListBox {
public:
    explicit CListBoxEx(CListBoxExDlg& dialog) : m_dialog(dialog) {}

    virtual int canEditItem(int) { return 1; }
    virtual int onEditEnding(int, bool) { return 1; }
    virtual void onEditButton(int) {}

    // -1: the current item; past the end: a new empty item appended.
    void beginEdit(int item);
    void appendItem();
    void endEdit(bool cancel);
    // Replaces the text and keeps the item's key.
    void setItemText(int item, const std::string& text);
    void swapItems(int a, int b);
    void moveUp(int item);
    void moveDown(int item);
    // Deletes the item with its entry and selects the item now at its place (or the one before).
    void deleteItem(int item);

    bool editing() const { return m_editing >= 0; }
    CInPlaceEdit& edit() { return m_edit; }

protected:
    void PreSubclassWindow() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    LRESULT OnCtrlMsg(const CtrlMsgInfo& info);

private:
    CListBoxExDlg& m_dialog;
    CInPlaceEdit m_edit;
    int m_current = -1;
    int m_editing = -1;
    bool m_editAllowed = true;
    bool m_moveAllowed = true;
    DWORD m_editStyle = 0x4000;
};

// The caption strip in place of control 1009: the caption and four 22 x 20 buttons at its right end.
class CListBoxExBuddy : public CWnd {
public:
    static constexpr int NONE = 4;

    // Takes the place of `caption` (which is hidden) and works on `list`.
    BOOL create(CWnd* caption, CListBoxEx* list, CListBoxExDlg* dialog);
    int hitTest(CPoint point) const;
    void onButton(int button);
    static const char* getToolTipText(int button);
    bool canAdd() const;
    int hot() const { return m_hot; }

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    CRect buttonRect(int button) const;
    CListBoxEx* m_list = nullptr;
    CListBoxExDlg* m_dialog = nullptr;
    std::string m_caption;
    CToolTipCtrl m_tips;
    int m_hot = NONE;
    bool m_pressed = false;
};

}  // namespace Extern
