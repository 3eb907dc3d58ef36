#pragma once
// The drag feedback of the result list: the item under the pointer shows as the drop target
// while files are dragged over it; the drop leaves it so, and the list's drop handling takes it
// as the item the files were dropped on.

#include "platform/mfc/coledroptarget.h"

namespace SurveyOp01 {

class CIconListDropTarget : public COleDropTarget {
public:
    bool isDragging() const { return m_dragging; }

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(CWnd* window) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

private:
    // The highlighted item gets its state back; none is highlighted then.
    void restore(CWnd* window);

    bool m_dragging = false;
    int m_highlighted = -1;
    UINT m_stateBefore = 0;
};

}  // namespace SurveyOp01
