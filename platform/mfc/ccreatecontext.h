#pragma once
// CCreateContext: what a frame is told when it is created, chiefly the class of the view that
// becomes its first pane.

#include "platform/mfc/cobject.h"

class CFrameWnd;
class CView;

struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};
