/*
 * Runs the editable tool list and the button strip above it. The edit control reports keys and
 * loss of focus to its list by CTRL_MSG; OnCtrlMsg ends the edit, and a nonzero answer makes the
 * control hide and hand the focus back. Each list item carries the key of its tool entry as item
 * data, 0 meaning that it has no entry yet. The strip turns clicks into the list's own operations
 * and keeps the dialog's m_nCurIndex on the item concerned.
 */
#include "addins/toollaunch/listboxex.h"

#include "addins/toollaunch/listboxexdlg.h"
#include "addins/toollaunch/toollaunchids.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/drawedge.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/inputrouter.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/window.h"

namespace Extern {

namespace {

// The in-place controls' report to their list (a message of this library's own).
constexpr UINT CTRL_MSG = WM_USER + 0x600;
constexpr int BUTTON_WIDTH = 22;
constexpr int BUTTON_HEIGHT = 20;
// Indexed by button number, in the order onButton and getToolTipText use: new, delete, up, down.
const char* const BUTTON_FACES[CListBoxExBuddy::NONE] = {"＋", "×", "↑", "↓"};

}  // namespace

BOOL CInPlaceEdit::create(DWORD style, CWnd* list)
{
    m_parent = list;
    const DWORD editStyle = style | WS_CHILD | WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    // The rectangle is empty because beginEdit places the control over the item each time.
    if (!Create(editStyle, CRect(0, 0, 0, 0), list, 1))
        return FALSE;
    SetFont(list->GetFont(), FALSE);
    // Escape and Return are the edit's own, before the dialog sees them.
    pelna::mfc::routeInput(GetSafeHwnd(), pelna::mfc::widgetOf(GetSafeHwnd()), pelna::mfc::InputRoute::All);
    return TRUE;
}

void CInPlaceEdit::tell(int code, int value)
{
    // The record can live on the stack, since SendMessage returns only after the list has handled
    // it.
    CtrlMsgInfo info{GetSafeHwnd(), code, value, 0, 0};
    if (m_parent && m_parent->SendMessage(CTRL_MSG, 0, reinterpret_cast<LPARAM>(&info)) != 0) {
        ShowWindow(SW_HIDE);
        m_parent->SetFocus();
    }
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // These keys do not reach the base class, so Return adds no line break to the text.
    if (key == VK_ESCAPE || key == VK_RETURN) {
        tell(1, static_cast<int>(key));
        return;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWindow)
{
    CEdit::OnKillFocus(newWindow);
    // Once the control is hidden the edit is over, and a loss of focus has nothing more to report.
    if (IsWindowVisible())
        tell(3, static_cast<int>(reinterpret_cast<std::intptr_t>(::GetSafeHwnd(newWindow))));
}

void CListBoxEx::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    // The edit is a child of the list and takes its font, so it can be created only now that the
    // list has its window.
    m_edit.create(m_editStyle, this);
    mapMessage(CTRL_MSG, [this](WPARAM, LPARAM lParam) {
        return OnCtrlMsg(*reinterpret_cast<const CtrlMsgInfo*>(lParam));
    });
}

void CListBoxEx::beginEdit(int item)
{
    // One edit at a time: a second call during an edit changes nothing.
    if (!m_editAllowed || m_editing >= 0)
        return;
    if (item == -1)
        item = m_current;
    if (item < 0)
        return;
    // With three items, a call for item 3 or 7 appends an empty one at index 3. Its item data is
    // 0, by which endEdit knows that it still needs an entry.
    if (item >= GetCount()) {
        item = GetCount();
        AddString("");
    }
    SetCurSel(item);
    m_current = m_editing = item;
    CRect rect;
    GetItemRect(item, &rect);
    // The edit is taller than its row by two pixels above and below: a row from 20 to 34 gives 18
    // to 36.
    rect.top -= 2;
    rect.bottom += 2;
    if (!(m_editStyle & 0x4000))
        rect.right -= 5;
    CString text;
    GetText(item, text);
    m_edit.SetWindowText(text);
    m_edit.MoveWindow(&rect);
    m_edit.ShowWindow(SW_SHOW);
    // The whole text is selected, so typing replaces it.
    m_edit.SetSel(0, -1);
    m_edit.SetFocus();
}

void CListBoxEx::appendItem()
{
    beginEdit(GetCount());
}

void CListBoxEx::endEdit(bool cancel)
{
    if (m_editing < 0)
        return;
    const int item = m_editing;
    // Reset before the control is hidden: if hiding it or a deletion leads back here through a
    // loss of focus, the check above ends that second call.
    m_editing = -1;
    m_edit.ShowWindow(SW_HIDE);
    CString text;
    m_edit.GetWindowText(text);
    // Empty text removes the item even on cancel, which is how a new item left with Escape
    // disappears again.
    if (text.IsEmpty()) {
        deleteItem(item);
    } else if (!cancel) {
        setItemText(item, text.GetString());
        // setItemText deletes and reinserts the string, which loses the selection.
        SetCurSel(item);
        if (GetItemData(item) == 0)
            m_dialog.addEntry(item);
    }
    Invalidate();
}

void CListBoxEx::deleteItem(int item)
{
    if (item < 0 || item >= GetCount())
        return;
    // removeEntry takes the key from the selected item, so the item must be selected and still in
    // the list when it is called.
    SetCurSel(item);
    m_dialog.removeEntry();
    DeleteString(static_cast<UINT>(item));
    // Deleting the last of three items leaves no index 2, so index 1 is selected; deleting the
    // only item ends with SetCurSel(-1), which clears the selection.
    if (SetCurSel(item) == LB_ERR)
        SetCurSel(item - 1);
    m_current = GetCurSel();
    m_dialog.m_nCurIndex = m_current < 0 ? 0 : m_current;
    m_dialog.loadEntry();
    if (GetCurSel() < 0)
        m_dialog.disableFields();
}

// A list box cannot change a string in place, so it is deleted and inserted again. The new string
// starts with item data 0, hence the key is saved first and set again.
void CListBoxEx::setItemText(int item, const std::string& text)
{
    const DWORD_PTR key = GetItemData(item);
    DeleteString(static_cast<UINT>(item));
    InsertString(item, text.c_str());
    SetItemData(item, key);
}

// Texts and keys are all read before the first write. Keys travel with their texts, so the entries
// themselves stay where they are until the dialog's rebuild puts them in list order.
void CListBoxEx::swapItems(int a, int b)
{
    CString textA;
    CString textB;
    GetText(a, textA);
    GetText(b, textB);
    const DWORD_PTR keyA = GetItemData(a);
    const DWORD_PTR keyB = GetItemData(b);
    setItemText(a, textB.GetString());
    SetItemData(a, keyB);
    setItemText(b, textA.GetString());
    SetItemData(b, keyA);
}

void CListBoxEx::moveUp(int item)
{
    if (item <= 0 || item >= GetCount())
        return;
    swapItems(item, item - 1);
    SetCurSel(item - 1);
    m_current = item - 1;
}

void CListBoxEx::moveDown(int item)
{
    if (item < 0 || item >= GetCount() - 1)
        return;
    swapItems(item, item + 1);
    SetCurSel(item + 1);
    m_current = item + 1;
}

void CListBoxEx::OnLButtonDown(UINT, CPoint)
{
    // The list box handles the click first; only then does GetCurSel give the new selection.
    Default();
    m_current = GetCurSel();
}

void CListBoxEx::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    const int item = GetCurSel();
    if (m_editAllowed && item >= 0 && canEditItem(item))
        beginEdit(item);
}

void CListBoxEx::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_F2) {
        if (m_current >= 0 && m_editAllowed && canEditItem(m_current))
            beginEdit(m_current);
        return;
    }
    if (key == VK_DELETE) {
        deleteItem(m_current);
        return;
    }
    // Alt with an arrow key moves the item itself; without Alt the key goes to the list box and
    // moves the selection.
    if (m_moveAllowed && GetKeyState(VK_MENU) < 0) {
        const int selected = GetCurSel();
        if (key == VK_UP || key == VK_LEFT) {
            moveUp(selected);
            // The fields still show the moved item, so the index must follow it or the next
            // storeEntry would write them to its neighbour.
            m_dialog.m_nCurIndex = GetCurSel();
            return;
        }
        if (key == VK_DOWN || key == VK_RIGHT) {
            moveDown(selected);
            m_dialog.m_nCurIndex = GetCurSel();
            return;
        }
    }
    Default();
    m_current = GetCurSel();
}

LRESULT CListBoxEx::OnCtrlMsg(const CtrlMsgInfo& info)
{
    switch (info.code) {
    case 1:
        if (info.value == VK_ESCAPE) {
            onEditEnding(m_editing, true);
            endEdit(true);
        } else {
            // A zero from onEditEnding rejects the text and turns the end into a cancel; the
            // version in this class accepts every text.
            endEdit(!onEditEnding(m_editing, false));
        }
        return 1;
    case 2:
        onEditButton(m_editing);
        return 0;
    case 3:
        // Focus that goes to the edit itself does not end the edit.
        if (reinterpret_cast<HWND>(static_cast<std::intptr_t>(info.value)) == m_edit.GetSafeHwnd())
            return 0;
        endEdit(!onEditEnding(m_editing, false));
        return 1;
    default:
        return 1;
    }
}

BOOL CListBoxExBuddy::create(CWnd* caption, CListBoxEx* list, CListBoxExDlg* dialog)
{
    m_list = list;
    m_dialog = dialog;
    CString text;
    caption->GetWindowText(text);
    m_caption = text.GetString();
    CRect rect;
    caption->GetWindowRect(&rect);
    // The strip becomes a sibling of the caption, so the screen rectangle is turned into the
    // parent's coordinates.
    caption->GetParent()->ScreenToClient(&rect);
    caption->ShowWindow(SW_HIDE);
    if (!Create(AFX_WND_CLASS, m_caption.c_str(), WS_CHILD | WS_VISIBLE, rect, caption->GetParent(), IDC_LIST_CAPTION + 100))
        return FALSE;
    m_tips.Create(this);
    m_tips.AddTool(this, "");
    return TRUE;
}

CRect CListBoxExBuddy::buttonRect(int button) const
{
    CRect client;
    GetClientRect(&client);
    // The buttons are flush right. In a strip 200 wide and 24 high, button 0 covers 112 to 134,
    // button 3 covers 178 to 200, and all run from 2 to 22 in height.
    const int left = client.Width() - 4 * BUTTON_WIDTH + BUTTON_WIDTH * button;
    const int top = (client.Height() - BUTTON_HEIGHT) / 2;
    return CRect(left, top, left + BUTTON_WIDTH, top + BUTTON_HEIGHT);
}

int CListBoxExBuddy::hitTest(CPoint point) const
{
    // NONE is both the number of buttons and the answer for no button. PtInRect leaves out the
    // right edge, so a shared border belongs to the button on the right.
    for (int button = 0; button < NONE; ++button)
        if (buttonRect(button).PtInRect(point))
            return button;
    return NONE;
}

const char* CListBoxExBuddy::getToolTipText(int button)
{
    static const char* const texts[NONE] = {"新規作成", "削除", "アイテムを上へ移動", "アイテムを下へ移動"};
    return button >= 0 && button < NONE ? texts[button] : "";
}

bool CListBoxExBuddy::canAdd() const
{
    return m_list->GetCount() < MAX_TOOLS;
}

void CListBoxExBuddy::onButton(int button)
{
    const int selected = m_list->GetCurSel();
    switch (button) {
    case 0:
        if (!canAdd()) {
            MessageBox("登録できるアプリケーションは、最大で１６個までです。", "外部アプリケーションコマンド登録 エラー",
                       MB_ICONWARNING);
            return;
        }
        // The fields are stored before disableFields empties them, or the current tool would lose
        // its path and parameter.
        m_dialog->storeEntry();
        // Taken before the append, the count is the index the new item will get: 3 in a list of
        // three.
        m_dialog->m_nCurIndex = m_list->GetCount();
        m_dialog->disableFields();
        m_list->appendItem();
        return;
    case 1:
        m_list->deleteItem(selected);
        return;
    case 2:
    case 3:
        if (selected < 0)
            return;
        if (button == 2)
            m_list->moveUp(selected);
        else
            m_list->moveDown(selected);
        m_dialog->m_nCurIndex = m_list->GetCurSel();
        return;
    default:
        return;
    }
}

void CListBoxExBuddy::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CFont* old = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CRect text = client;
    text.right = buttonRect(0).left;
    dc.DrawText(m_caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    for (int button = 0; button < NONE; ++button) {
        CRect face = buttonRect(button);
        dc.DrawText(BUTTON_FACES[button], -1, &face, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        // Only the button under the mouse has an edge, sunken while it is held down.
        if (button == m_hot)
            ::DrawEdge(dc.m_hDC, &face, m_pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    dc.SelectObject(old);
}

void CListBoxExBuddy::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // The buttons' places depend on the width, so the whole strip is drawn again.
    Invalidate();
}

void CListBoxExBuddy::OnMouseMove(UINT, CPoint point)
{
    // While a button is held, m_hot stays on it, so that OnLButtonUp can compare it with the place
    // of release.
    if (m_pressed)
        return;
    const int hot = hitTest(point);
    if (hot != m_hot) {
        m_hot = hot;
        m_tips.UpdateTipText(getToolTipText(hot), this);
        Invalidate();
    }
}

void CListBoxExBuddy::OnLButtonDown(UINT, CPoint point)
{
    m_hot = hitTest(point);
    m_pressed = m_hot != NONE;
    Invalidate();
}

void CListBoxExBuddy::OnLButtonUp(UINT, CPoint point)
{
    // The pressed state is cleared before the action runs, as onButton may open a message box.
    // Releasing the mouse off the button drops the click.
    const int pressed = m_pressed ? m_hot : NONE;
    m_pressed = false;
    Invalidate();
    if (pressed != NONE && hitTest(point) == pressed)
        onButton(pressed);
}

}  // namespace Extern
