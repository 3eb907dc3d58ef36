#pragma once
// Files dragged out of the browser's panes and dropped into them: the drag loop (the desktop's,
// or a stand-in that tests set) and the drop target that hands a pane's window's drags to the pane.

#include <functional>
#include <string>
#include <vector>

#include "cad/browser/fileoperation.h"
#include "platform/mfc/coledroptarget.h"

class QMimeData;

// Drags `paths` out of `source` with the `allowed` effects; answers the effect of the drop.
DROPEFFECT DragFiles(CWnd* source, const std::vector<std::string>& paths, DROPEFFECT allowed);
// Stands in for the desktop's drag loop (empty: the desktop's again): it gets what is dragged
// and the allowed effects and answers the effect of the drop.
void SetFileDragLoop(std::function<DROPEFFECT(const QMimeData* data, DROPEFFECT allowed)> loop);

class CBrowserDropTarget : public COleDropTarget {
 public:
  std::function<DROPEFFECT(COleDataObject* data, DWORD keyState, CPoint point)> over;
  std::function<void()> leave;
  std::function<BOOL(COleDataObject* data, DROPEFFECT effect, CPoint point)> drop;

  DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
  void OnDragLeave(CWnd* window) override;
  BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
};
