#pragma once
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgdiobject.h"

#include <QPointer>

#include <memory>

class CDC;
class QRubberBand;

namespace veltro {

// A docking control bar that hosts a dialog. Docked, it is resized by dragging the strip on its
// inner side; floating, by the frame of its floating window. The bar owns the dialog.
// Mouse input arrives in window coordinates: the strips around the dialog are part of the bar's
// own window, so no client-to-window conversion is needed.
class DlgBar : public CControlBar {
public:
    DlgBar();
    ~DlgBar() override;

    BOOL Create(CWnd* parent, CDialog* dialog, const char* title, UINT dialogId, DWORD style, BOOL gripper);
    CDialog* getDlg() const { return m_dialog.get(); }
    // Docked at the top or the bottom dock bar.
    BOOL IsHorz() const;

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void dockedExtentChanged(int extent) override;

    // The part of the bar under `point` (window coordinates): HTSYSMENU, HTMINBUTTON, HTCAPTION,
    // HTSIZE or HTCLIENT; floating: HTCLIENT.
    UINT OnNcHitTest(CPoint point) const;
    void StartTracking();
    void StopTracking(BOOL accept);
    void OnInvertTracker(const CRect& rect);
    void DrawGripper(CDC& dc);

    // The stored sizes (horizontal height, vertical width and floating size are the ones used).
    CSize horizontalSize() const { return m_sizeHorz; }
    CSize verticalSize() const { return m_sizeVert; }
    CSize floatingSize() const { return m_sizeFloat; }
    UINT dockSide() const { return m_dockSide; }
    CRect sizingEdge() const { return m_rectBorder; }
    CRect closeButton() const { return m_rectClose; }
    CRect clientArea() const { return m_rectClient; }
    BOOL isTracking() const { return m_tracking; }

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT OnLButtonDown(CPoint point);
    LRESULT OnLButtonUp(CPoint point);
    LRESULT OnMouseMove(CPoint point);
    LRESULT OnLButtonDblClk(CPoint point);
    void OnWindowPosChanged();

private:
    // The strips and the dialog's area for the current dock side.
    void layoutFrame();
    CWnd* dockSite() const;

    COLORREF m_highlight;
    COLORREF m_shadow;
    CBrush m_faceBrush;
    CSize m_sizeMin{100, 100};
    CSize m_sizeHorz{200, 200};
    CSize m_sizeVert{200, 200};
    CSize m_sizeFloat{400, 400};
    CRect m_rectBorder;
    int m_edgeWidth = 6;
    UINT m_dockSide = 0;
    BOOL m_tracking = FALSE;
    CRect m_rectTracker;
    CPoint m_trackStart;
    BOOL m_inLayout = FALSE;
    BOOL m_gripper = FALSE;
    CRect m_rectGripper;
    CRect m_rectClose;
    CRect m_rectUndock;
    CRect m_rectClient;
    int m_insetOuter = 3;
    int m_insetGripper = 1;
    int m_cxMin;
    int m_cyMin;
    int m_cyCaption;
    std::unique_ptr<CDialog> m_dialog;
    QPointer<QRubberBand> m_trackerBand;
};

}  // namespace veltro
