#pragma once
// The dock bars of a frame: one per side (AFX_IDW_DOCKBAR_TOP .. BOTTOM), each over a QDockWidget of
// the frame's main window, and floating ones (AFX_IDW_DOCKBAR_FLOAT), each a floating QDockWidget.
// Control bars docked in a dock bar are its child windows; the dock bar takes the size their
// CalcFixedLayout (docked) or CalcDynamicLayout (floating) asks for and fills itself with them.

#include "platform/mfc/ccontrolbar.h"

#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F

class CDockBar : public CControlBar {
  DECLARE_DYNAMIC(CDockBar)
 public:
  explicit CDockBar(BOOL floating = FALSE) : m_bFloating(floating) {}
  // A docked bar of `frame` at the side `id`, or (m_bFloating) a floating one at `position`.
  BOOL Create(CWnd* frame, UINT id, POINT position = POINT{0, 0});
  BOOL m_bFloating;
  BOOL IsHorzDock() const;
  // Takes the size the bars ask for and places them in the dock bar.
  void layoutBars();
  // Visible control bars docked here.
  std::vector<CControlBar*> bars() const;
  // A floating dock bar goes to `point` (screen coordinates).
  void moveFloating(POINT point);
  // Moves the bars into a client area of this size.
  void placeBars(int width, int height);

 protected:
  void PostNcDestroy() override;

 private:
  bool placing_ = false;
};
