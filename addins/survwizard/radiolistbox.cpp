/*
 * Draws a list box's items with a radio mark at the left of the text and tracks the width of the
 * widest item. The window procedure lets the base list handle a message first, then updates the
 * width after an item was added or deleted. Draw requests come back from the parent as reflected
 * WM_DRAWITEM messages and end in DrawItem.
 */
#include "addins/survwizard/radiolistbox.h"

#include <algorithm>

#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/ownerdrawlist.h"
#include "platform/win/window.h"

namespace SurveyOp01 {

namespace {
// The radio part at the left of each item.
constexpr int MARK_PART = 16;
}  // namespace

void CRadioListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    pelna::mfc::drawListItemsByOwner(m_hWnd);
}

int CRadioListBox::itemWidth(const CString& text)
{
    // A fresh DC measures in the system font, so the list's own font is selected for the
    // measurement and the previous one put back before the DC is released.
    CClientDC dc(this);
    CFont* font = GetFont();
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    const int width = dc.GetTextExtent(text).cx + MARK_PART;
    if (previous)
        dc.SelectObject(previous);
    return width;
}

LRESULT CRadioListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // The result is the new item's index or a negative error, so a failed insertion does not widen
    // the extent.
    if ((message == LB_ADDSTRING || message == LB_INSERTSTRING) && result >= 0) {
        const int width = itemWidth(CString(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        if (width >= m_extent)
            m_extent = width;
    } else if (message == LB_DELETESTRING && result != LB_ERR) {
        // The deleted item may have been the widest, so all remaining ones are measured again; an
        // emptied list ends at 0.
        m_extent = 0;
        for (int i = 0; i < GetCount(); ++i) {
            CString text;
            GetText(i, text);
            m_extent = std::max(m_extent, itemWidth(text));
        }
    }
    return result;
}

BOOL CRadioListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, result);
}

void CRadioListBox::DrawItem(LPDRAWITEMSTRUCT draw)
{
    CDC* dc = draw ? CDC::FromHandle(draw->hDC) : nullptr;
    // An empty list that gets the focus is drawn with item id -1, which the cast makes visible as
    // a negative number.
    if (!dc || static_cast<int>(draw->itemID) < 0 || static_cast<int>(draw->itemID) >= GetCount())
        return;
    CRect item(draw->rcItem);
    // DrawFocusRect inverts pixels, so a second call on the same rectangle erases it; one branch
    // serves both gaining and losing the focus.
    if (draw->itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&item);
        return;
    }
    if (!(draw->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return;
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    const bool enabled = IsWindowEnabled() != FALSE;

    CRect mark(item.left, item.top, item.left + MARK_PART, item.bottom);
    dc->FillSolidRect(&mark, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // Centres the mark: an item 20 high at top 0 gives (20 - 14) / 2 + 1 = 4, so the mark runs
    // from 4 to 16. The max keeps it from starting above an item lower than 14.
    const int markTop = item.top + std::max(0, (item.Height() - 14) / 2) + 1;
    CRect radio(item.left + 1, markTop, item.left + 1 + 14, markTop + 12);
    dc->DrawFrameControl(&radio, DFC_BUTTON, DFCS_BUTTONRADIO | (selected ? DFCS_CHECKED : 0));

    if (m_charHeight == 0)
        m_charHeight = dc->GetTextExtent("M", 1).cy;
    COLORREF text = enabled ? ::GetSysColor(COLOR_WINDOWTEXT) : RGB(128, 128, 128);
    COLORREF back = ::GetSysColor(COLOR_WINDOW);
    if (selected && enabled) {
        text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        back = ::GetSysColor(COLOR_HIGHLIGHT);
    }
    CRect label(item.left + MARK_PART, item.top, item.right, item.bottom);
    dc->FillSolidRect(&label, back);
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(back);
    dc->SetTextColor(text);
    CString caption;
    GetText(static_cast<int>(draw->itemID), caption);
    CRect line(label.left, item.top + std::max(0, (item.Height() - m_charHeight) / 2), label.right, item.bottom);
    // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next
    // character.
    dc->DrawText(caption, &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace SurveyOp01
