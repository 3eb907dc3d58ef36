#pragma once
// COleDropTarget: what a window answers while something is dragged over it. A Qt drag over a
// window with a registered target reaches its OnDragEnter, OnDragOver (each answering the effect
// the drop would have), OnDragLeave and, when the last answer was not DROPEFFECT_NONE, OnDrop.
// Dropped files that no target took reach a window with WS_EX_ACCEPTFILES as WM_DROPFILES, whose
// handle lists the local files in the order of the drop (DragQueryFile).

#include <string>
#include <vector>

#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cgeometry.h"

class CWnd;
class QMimeData;

using DROPEFFECT = DWORD;
using CLIPFORMAT = WORD;

#define DROPEFFECT_NONE 0
#define DROPEFFECT_COPY 1
#define DROPEFFECT_MOVE 2
#define DROPEFFECT_LINK 4
#define DROPEFFECT_SCROLL 0x80000000

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_ALT 0x0020

#define CF_TEXT 1
#define CF_HDROP 15

// What is being dragged.
class COleDataObject {
 public:
  explicit COleDataObject(const QMimeData* data) : data_(data) {}
  // CF_HDROP: local files; CF_TEXT: text.
  BOOL IsDataAvailable(CLIPFORMAT format) const;
  // The local files dragged (what DragQueryFile answers of a CF_HDROP), in order.
  std::vector<std::string> GetFiles() const;

 private:
  const QMimeData* data_;
};

class COleDropTarget : public CCmdTarget {
 public:
  COleDropTarget() = default;
  ~COleDropTarget() override;

  // FALSE when the window is not a window or already has a target.
  BOOL Register(CWnd* window);
  void Revoke();

  virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
  virtual void OnDragLeave(CWnd* window);
  // TRUE: the target took the drop.
  virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);

 private:
  HWND window_ = nullptr;
};

namespace pelna::mfc {

// Makes the window's widget take drags while the window has a target or WS_EX_ACCEPTFILES.
void updateDropAcceptance(HWND window);

}  // namespace pelna::mfc
