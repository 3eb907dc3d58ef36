#include "framework/panes/treedroptarget.h"

#include "platform/mfc/ctreectrl.h"

namespace veltro {

DROPEFFECT TreeDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point)
{
    COleDropTarget::OnDragEnter(window, data, keyState, point);
    m_dragging = true;
    return OnDragOver(window, data, keyState, point);
}

DROPEFFECT TreeDropTarget::OnDragOver(CWnd* window, COleDataObject*, DWORD keyState, CPoint point)
{
    if (auto* tree = dynamic_cast<CTreeCtrl*>(window)) {
        if (HTREEITEM item = tree->HitTest(point)) {
            tree->Expand(item, TVE_EXPAND);
            tree->SelectItem(item);
            if (point.y < 10) {
                if (HTREEITEM above = tree->GetPrevVisibleItem(tree->GetFirstVisibleItem()))
                    tree->SelectSetFirstVisible(above);
            }
        }
    }
    return (keyState & MK_SHIFT) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

void TreeDropTarget::OnDragLeave(CWnd* window)
{
    m_dragging = false;
    COleDropTarget::OnDragLeave(window);
}

BOOL TreeDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point)
{
    m_dragging = false;
    return COleDropTarget::OnDrop(window, data, effect, point);
}

}  // namespace veltro
