/*
 * Shows the list item under the pointer as the drop target during a file drag, and puts its
 * earlier state back when the pointer moves on or leaves. The handlers share one index and one
 * saved state, so one item is tracked at a time.
 */
#include "addins/survwizard/iconlistdroptarget.h"

#include "platform/mfc/clistctrl.h"

namespace SurveyOp01 {

DROPEFFECT CIconListDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point)
{
    m_dragging = true;
    // Only forgets the item of an earlier drop; its highlight in the list isn't touched here.
    m_highlighted = -1;
    return COleDropTarget::OnDragEnter(window, data, keyState, point);
}

DROPEFFECT CIconListDropTarget::OnDragOver(CWnd* window, COleDataObject*, DWORD keyState, CPoint point)
{
    if (auto* list = dynamic_cast<CListCtrl*>(window)) {
        const int item = list->HitTest(point);
        if (item == -1) {
            restore(window);
        } else if (item != m_highlighted) {
            // The old item must be restored first, as the next lines overwrite its index and saved
            // state.
            restore(window);
            m_highlighted = item;
            m_stateBefore = list->GetItemState(item, LVIS_DROPHILITED);
            list->SetItemState(item, LVIS_DROPHILITED, LVIS_DROPHILITED);
        }
    }
    return (keyState & MK_SHIFT) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

void CIconListDropTarget::OnDragLeave(CWnd* window)
{
    m_dragging = false;
    restore(window);
    COleDropTarget::OnDragLeave(window);
}

BOOL CIconListDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point)
{
    // The highlighted item keeps its state: the dropped files find their item by it.
    m_dragging = false;
    return COleDropTarget::OnDrop(window, data, effect, point);
}

void CIconListDropTarget::restore(CWnd* window)
{
    if (m_highlighted == -1)
        return;
    if (auto* list = dynamic_cast<CListCtrl*>(window))
        list->SetItemState(m_highlighted, m_stateBefore, LVIS_DROPHILITED);
    m_highlighted = -1;
}

}  // namespace SurveyOp01
