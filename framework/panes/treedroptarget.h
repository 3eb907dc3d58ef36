#pragma once
// Drag feedback over the tree-list control: the row under the point opens and
// becomes the caret row, and the view scrolls up near its top edge. It takes
// no drop; dropped files reach the tree as WM_DROPFILES.

#include "platform/mfc/coledroptarget.h"

namespace veltro {

class TreeDropTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(CWnd* window) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    bool isDrag() const { return m_dragging; }

private:
    bool m_dragging = false;
};

}  // namespace veltro
