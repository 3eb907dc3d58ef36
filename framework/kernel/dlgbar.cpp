/*
 * Hosts a dialog inside a control bar and surrounds it with a gripper and a sizing strip that
 * depend on the dock side. OnWindowPosChanged takes the side from the dock bar, and layoutFrame
 * derives the rectangles that painting, hit testing and dragging then read. A drag runs through
 * StartTracking, OnMouseMove and StopTracking; the stored size changes at the end, and the frame's
 * new layout picks it up through CalcFixedLayout.
 */
#include "framework/kernel/dlgbar.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/widgetpeer.h"

#include <QRubberBand>
#include <QWidget>

#include <algorithm>

namespace veltro {

namespace {

// The casts to short keep the sign: during a drag the mouse can be left of or above the window,
// and a low word of 0xFFFB must become -5, not 65531.
CPoint pointOf(LPARAM lParam) {
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// The gripper-side inset with a gripper, and the strip of a docked bar's inner side with the inset.
constexpr int gripperInset = 18;
// Equals m_edgeWidth (6) plus m_insetOuter (3), the amounts layoutFrame takes off across a docked
// bar, so the three values have to change together.
constexpr int edgeAndInset = 9;

}  // namespace

DlgBar::DlgBar()
    : m_highlight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_shadow(::GetSysColor(COLOR_BTNSHADOW)),
      m_cxMin(::GetSystemMetrics(SM_CXMIN)),
      m_cyMin(::GetSystemMetrics(SM_CYMIN)),
      m_cyCaption(::GetSystemMetrics(SM_CYSMCAPTION)) {
    m_faceBrush.CreateSysColorBrush(COLOR_BTNFACE);
    mapMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM l) { return OnLButtonDown(pointOf(l)); });
    mapMessage(WM_LBUTTONUP, [this](WPARAM, LPARAM l) { return OnLButtonUp(pointOf(l)); });
    mapMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM l) { return OnMouseMove(pointOf(l)); });
    mapMessage(WM_LBUTTONDBLCLK, [this](WPARAM, LPARAM l) { return OnLButtonDblClk(pointOf(l)); });
    // The default handling runs first, so the dock side and the strips are worked out from the
    // window as it stands afterwards.
    mapMessage(WM_WINDOWPOSCHANGED, [this](WPARAM w, LPARAM l) {
        LRESULT result = DefWindowProc(WM_WINDOWPOSCHANGED, w, l);
        OnWindowPosChanged();
        return result;
    });
}

DlgBar::~DlgBar() {
    // The band is a child of the top-level widget, which may have deleted it already; the QPointer
    // is null in that case.
    if (m_trackerBand) delete m_trackerBand.data();
    if (m_dialog && m_dialog->m_hWnd) m_dialog->DestroyWindow();
    m_dialog.reset();
    if (m_hWnd) DestroyWindow();
}

// The bar takes ownership of the dialog only once both windows exist; when FALSE is returned, the
// dialog still belongs to the caller.
BOOL DlgBar::Create(CWnd* parent, CDialog* dialog, const char* title, UINT dialogId, DWORD style, BOOL gripper) {
    if (!parent || !dialog) return FALSE;
    SetBarStyle(style & CBRS_ALL);
    // The CBRS_ bits are the bar's, not the window's.
    DWORD windowStyle = (style & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD | WS_CLIPCHILDREN;
    if (!CWnd::CreateEx(0, AFX_WND_CLASS, title ? title : "", windowStyle, CRect(0, 0, 0, 0), parent, 0)) {
        return FALSE;
    }
    HWND window = m_hWnd;
    // Without mouse tracking Qt reports moves only while a button is down, and OnMouseMove could
    // not show the sizing cursor over the strip.
    pelna::mfc::runOnGui([window] {
        if (QWidget* widget = pelna::mfc::widgetOf(window)) widget->setMouseTracking(true);
    });
    // A bar without its dialog would have nothing to show or size by.
    if (!dialog->Create(dialogId & 0xFFFF, this)) {
        DestroyWindow();
        return FALSE;
    }
    m_dialog.reset(dialog);
    CRect rect;
    m_dialog->GetWindowRect(&rect);
    CSize size(rect.Width(), rect.Height());
    // The dialog's created size becomes the floating size, and the docked sizes add the strip
    // across the bar: a dialog of 300 by 200 is stored as height 209 for top or bottom and width
    // 309 for left or right.
    m_sizeHorz = m_sizeVert = m_sizeFloat = size;
    m_sizeHorz.cy += edgeAndInset;
    m_sizeVert.cx += edgeAndInset;
    m_gripper = gripper;
    m_insetGripper = gripper ? gripperInset : 1;
    layoutFrame();
    return TRUE;
}

BOOL DlgBar::IsHorz() const {
    return m_dockSide == AFX_IDW_DOCKBAR_TOP || m_dockSide == AFX_IDW_DOCKBAR_BOTTOM;
}

CWnd* DlgBar::dockSite() const {
    CWnd* frame = GetDockingFrame();
    return frame ? frame : GetParent();
}

// Thickness comes from the stored size of the orientation, length from the surroundings: 32767
// when stretched, otherwise the dock bar's extent, or the frame's client area without one, plus 4.
CSize DlgBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    if (IsFloating()) return m_sizeFloat;
    auto* frame = GetDockingFrame();
    auto sideLength = [frame](UINT id, bool width) {
        CRect rect;
        if (CDockBar* dock = frame ? frame->dockBar(id) : nullptr) {
            dock->GetWindowRect(&rect);
        } else if (frame) {
            frame->GetClientRect(&rect);
        }
        return (width ? rect.Width() : rect.Height()) + 4;
    };
    if (horizontal) return CSize(stretch ? 32767 : sideLength(AFX_IDW_DOCKBAR_TOP, true), m_sizeHorz.cy);
    return CSize(m_sizeVert.cx, stretch ? 32767 : sideLength(AFX_IDW_DOCKBAR_LEFT, false));
}

// Docked modes go to the base class after a fresh layout. Floating, LM_COMMIT stores the width and
// LM_LENGTHY stores `length` as the height, while the final return only proposes a width and
// stores nothing. With the minimum of 100, a proposed 60 comes back as 100.
CSize DlgBar::CalcDynamicLayout(int length, DWORD mode) {
    if (mode & (LM_HORZDOCK | LM_VERTDOCK)) {
        layoutFrame();
        return CControlBar::CalcDynamicLayout(length, mode);
    }
    if (mode & LM_MRUWIDTH) return m_sizeFloat;
    if (mode & LM_COMMIT) {
        m_sizeFloat.cx = length;
        return m_sizeFloat;
    }
    if (mode & LM_LENGTHY) {
        m_sizeFloat.cy = std::max(length, static_cast<int>(m_sizeMin.cy));
        return CSize(m_sizeFloat.cx, m_sizeFloat.cy);
    }
    return CSize(std::max(length, static_cast<int>(m_sizeMin.cx)), m_sizeFloat.cy);
}

void DlgBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    UpdateDialogControls(target, disableIfNoHandler);
    // The dialog is a window of its own, so its controls need a second pass besides the bar's.
    if (m_dialog && m_dialog->m_hWnd) m_dialog->UpdateDialogControls(target, disableIfNoHandler);
}

// Works from the window's current size. Docked at the top with a gripper, a window of 400 by 209
// gives the dialog (18, 3) to (397, 203) and the sizing strip (0, 203) to (400, 209). Each docked
// side also drops the border style of its inner edge, where the strip is drawn instead.
void DlgBar::layoutFrame() {
    if (!m_hWnd) return;
    CRect window;
    GetWindowRect(&window);
    int w = window.Width();
    int h = window.Height();
    int g = m_insetGripper;
    int e = m_edgeWidth;
    int o = m_insetOuter;
    DWORD borders = CBRS_BORDER_ANY;
    switch (m_dockSide) {
        case AFX_IDW_DOCKBAR_TOP:
            m_rectClient = CRect(g, o, w - o, h - e);
            m_rectBorder = CRect(0, h - e, w, h);
            borders = CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT;
            break;
        case AFX_IDW_DOCKBAR_LEFT:
            m_rectClient = CRect(o, g, w - e, h - o);
            m_rectBorder = CRect(w - e, 0, w, h);
            borders = CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM;
            break;
        case AFX_IDW_DOCKBAR_RIGHT:
            m_rectClient = CRect(e, g, w - o, h - o);
            m_rectBorder = CRect(0, 0, e, h);
            borders = CBRS_BORDER_TOP | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM;
            break;
        case AFX_IDW_DOCKBAR_BOTTOM:
            m_rectClient = CRect(g, e, w - o, h - o);
            m_rectBorder = CRect(0, 0, w, e);
            borders = CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM;
            break;
        default:
            m_rectClient = CRect(0, 0, w, h);
            m_rectBorder.SetRectEmpty();
            break;
    }
    // A bar smaller than its insets would give an inverted rectangle: docked at the top with
    // height 5, bottom would be -1 and is raised to the top, 3.
    m_rectClient.right = std::max(m_rectClient.left, m_rectClient.right);
    m_rectClient.bottom = std::max(m_rectClient.top, m_rectClient.bottom);
    SetBarStyle((GetBarStyle() & ~static_cast<DWORD>(CBRS_BORDER_ANY)) | borders);
    m_rectGripper.SetRectEmpty();
    m_rectClose.SetRectEmpty();
    // The close button is set only for a top or bottom alignment. DrawGripper relies on this and
    // reads an empty m_rectClose as a bar docked at the left or right.
    if (m_gripper && !IsFloating() && m_dockSide) {
        if (GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) {
            m_rectGripper = CRect(0, 40, 20, h);
            m_rectClose = CRect(4, 10, 15, 22);
        } else {
            m_rectGripper = CRect(0, 0, w - 40, 20);
        }
    }
    if (m_dialog && m_dialog->m_hWnd) {
        // While the flag is set, OnSize and OnWindowPosChanged return at once, so moving the
        // dialog cannot start a nested layout.
        m_inLayout = TRUE;
        m_dialog->MoveWindow(&m_rectClient);
        m_inLayout = FALSE;
    }
    Invalidate();
}

void DlgBar::OnWindowPosChanged() {
    if (!m_hWnd || m_inLayout) return;
    CDockBar* dock = dockBar();
    // No dock bar gives side 0, and layoutFrame then lets the dialog fill the whole window without
    // a strip.
    UINT side = dock ? static_cast<UINT>(dock->GetDlgCtrlID()) : 0;
    if (side != m_dockSide) m_dockSide = side;
    layoutFrame();
}

void DlgBar::OnSize(UINT, int, int) {
    if (!m_inLayout) layoutFrame();
}

void DlgBar::OnPaint() {
    CPaintDC dc(this);
    CRect window;
    GetWindowRect(&window);
    // GetWindowRect answers in screen coordinates; moving the rectangle to the origin keeps its
    // size and makes it usable for drawing.
    window.MoveToXY(0, 0);
    dc.FillRect(&window, &m_faceBrush);
    if (!m_rectBorder.IsRectEmpty()) dc.Draw3dRect(&m_rectBorder, m_highlight, m_shadow);
    if (m_gripper) DrawGripper(dc);
}

void DlgBar::DrawGripper(CDC& dc) {
    if (IsFloating() || m_rectGripper.IsRectEmpty()) return;
    // Two raised lines along the gripper strip.
    CRect strip = m_rectGripper;
    if (!m_rectClose.IsRectEmpty()) {
        for (int x : {strip.left + 6, strip.left + 10}) {
            CRect line(x, strip.top, x + 3, strip.bottom - 4);
            dc.Draw3dRect(&line, m_highlight, m_shadow);
        }
        CRect close = m_rectClose;
        dc.DrawFrameControl(&close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    } else {
        for (int y : {strip.top + 6, strip.top + 10}) {
            CRect line(strip.left + 4, y, strip.right, y + 3);
            dc.Draw3dRect(&line, m_highlight, m_shadow);
        }
    }
}

// The order decides where areas overlap. On a top bar 209 high with a gripper, (10, 205) lies in
// both the gripper and the strip and counts as HTCAPTION, while (30, 205) is HTSIZE and can start
// a drag.
UINT DlgBar::OnNcHitTest(CPoint point) const {
    if (IsFloating() || !m_dockSide) return HTCLIENT;
    if (m_rectClose.PtInRect(point)) return HTSYSMENU;
    if (m_rectUndock.PtInRect(point)) return HTMINBUTTON;
    if (m_rectGripper.PtInRect(point)) return HTCAPTION;
    if (m_rectBorder.PtInRect(point)) return HTSIZE;
    return HTCLIENT;
}

LRESULT DlgBar::OnLButtonDown(CPoint point) {
    if (m_tracking) return 0;
    UINT hit = OnNcHitTest(point);
    if (IsFloating() || !m_dockSide) return 0;
    if (hit == HTSIZE) {
        StartTracking();
    } else if (hit == HTSYSMENU && m_gripper) {
        // Closing only hides the bar through the frame; the bar and its dialog stay alive and can
        // be shown again.
        if (CFrameWnd* frame = GetDockingFrame()) frame->ShowControlBar(this, FALSE, FALSE);
    }
    return 0;
}

LRESULT DlgBar::OnMouseMove(CPoint point) {
    if (m_tracking && m_dockSide) {
        // The tracker follows the mouse only across the bar. Each step calls OnInvertTracker at
        // the old place to hide the band and at the new place to show it, so the rectangle must
        // not change between a show and its matching hide.
        CPoint centre = m_rectTracker.CenterPoint();
        if (IsHorz() && centre.y != point.y) {
            OnInvertTracker(m_rectTracker);
            m_rectTracker.OffsetRect(0, point.y - centre.y);
            OnInvertTracker(m_rectTracker);
        } else if (!IsHorz() && centre.x != point.x) {
            OnInvertTracker(m_rectTracker);
            m_rectTracker.OffsetRect(point.x - centre.x, 0);
            OnInvertTracker(m_rectTracker);
        }
        return 0;
    }
    // The sizing cursor over the strip of the inner side.
    bool onEdge = OnNcHitTest(point) == HTSIZE;
    bool vertical = onEdge && IsHorz();
    HWND window = m_hWnd;
    pelna::mfc::runOnGui([window, onEdge, vertical] {
        QWidget* widget = pelna::mfc::widgetOf(window);
        if (!widget) return;
        if (onEdge) {
            widget->setCursor(vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        } else {
            widget->unsetCursor();
        }
    });
    return 0;
}

LRESULT DlgBar::OnLButtonUp(CPoint point) {
    if (!m_tracking) {
        if (CFrameWnd* frame = GetDockingFrame()) frame->RecalcLayout();
        return 0;
    }
    // One last move brings the tracker to the release point, so StopTracking measures the full
    // distance.
    OnMouseMove(point);
    StopTracking(TRUE);
    return 0;
}

// Switches between docked and floating, and only from the client area, so double clicks on the
// strip or gripper do nothing. A floating bar counts as client area everywhere.
LRESULT DlgBar::OnLButtonDblClk(CPoint point) {
    CFrameWnd* frame = GetDockingFrame();
    if (!frame || !dockBar() || OnNcHitTest(point) != HTCLIENT) return 0;
    if (IsFloating()) {
        frame->DockControlBar(this);
    } else {
        CRect rect;
        GetWindowRect(&rect);
        frame->FloatControlBar(this, rect.TopLeft());
    }
    return 0;
}

void DlgBar::StartTracking() {
    // An empty strip means there is no inner side to drag, so no tracking starts.
    if (m_tracking || m_rectBorder.IsRectEmpty()) return;
    // The widget under the button keeps the mouse until it is released.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_tracking = TRUE;
    // StopTracking measures the drag from this centre, which has to be taken from the strip before
    // anything moves.
    m_trackStart = m_rectBorder.CenterPoint();
    m_rectTracker = m_rectBorder;
    if (!IsHorz()) m_rectTracker.bottom -= 4;
    OnInvertTracker(m_rectTracker);
}

void DlgBar::StopTracking(BOOL accept) {
    if (!m_tracking) return;
    // The band is still shown at this rectangle, so this call hides it, whether or not the drag is
    // accepted.
    OnInvertTracker(m_rectTracker);
    m_tracking = FALSE;
    if (!accept) return;
    CWnd* site = dockSite();
    CRect siteRect;
    if (site) site->GetWindowRect(&siteRect);
    int size = IsHorz() ? m_sizeHorz.cy : m_sizeVert.cx;
    // The limit is the present size plus the site's extent; without a site the rectangle is empty
    // and the bar can only keep its size or shrink.
    int maximum = size + (IsHorz() ? siteRect.Height() : siteRect.Width());
    CSize moved = m_rectTracker.CenterPoint() - m_trackStart;
    int wanted = size;
    // The sign depends on which way the inner side faces: from 209, dragging a top bar's strip 30
    // down gives 239, and a bottom bar reaches 239 when its strip moves 30 up.
    switch (m_dockSide) {
        case AFX_IDW_DOCKBAR_TOP: wanted = size + moved.cy; break;
        case AFX_IDW_DOCKBAR_LEFT: wanted = size + moved.cx; break;
        case AFX_IDW_DOCKBAR_RIGHT: wanted = size - moved.cx; break;
        case AFX_IDW_DOCKBAR_BOTTOM: wanted = size - moved.cy; break;
        default: break;
    }
    // The minimum is applied last and wins over the maximum: a drag to 59 is stored as 100.
    int stored = std::max(std::min(maximum, wanted), IsHorz() ? static_cast<int>(m_sizeMin.cy)
                                                              : static_cast<int>(m_sizeMin.cx));
    if (IsHorz()) {
        m_sizeHorz.cy = stored;
    } else {
        m_sizeVert.cx = stored;
    }
    if (CFrameWnd* frame = GetDockingFrame()) frame->RecalcLayout();
}

// Takes the new thickness directly, within the same limits as a drag, but leaves laying out the
// frame to others. The maximum is computed before `size` is written, because `size` refers to the
// stored member itself.
void DlgBar::dockedExtentChanged(int extent) {
    if (!m_dockSide || IsFloating()) return;
    CWnd* site = dockSite();
    CRect siteRect;
    if (site) site->GetWindowRect(&siteRect);
    LONG& size = IsHorz() ? m_sizeHorz.cy : m_sizeVert.cx;
    int maximum = size + (IsHorz() ? siteRect.Height() : siteRect.Width());
    size = std::max(std::min(maximum, extent), IsHorz() ? static_cast<int>(m_sizeMin.cy)
                                                        : static_cast<int>(m_sizeMin.cx));
}

// Toggles the band: a call with the place it is shown at hides it, another place moves and shows
// it. The band belongs to the top-level widget so that it can leave the bar's area, hence the
// mapping of coordinates. It is created on first use and kept hidden between drags.
void DlgBar::OnInvertTracker(const CRect& rect) {
    HWND window = m_hWnd;
    CRect shrunk = rect;
    shrunk.DeflateRect(1, 1);
    QPointer<QRubberBand>& band = m_trackerBand;
    pelna::mfc::runOnGui([window, shrunk, &band] {
        QWidget* widget = pelna::mfc::widgetOf(window);
        if (!widget) return;
        QWidget* site = widget->window();
        QRect target(widget->mapTo(site, QPoint(shrunk.left, shrunk.top)), QSize(shrunk.Width(), shrunk.Height()));
        if (!band) band = new QRubberBand(QRubberBand::Line, site);
        // Drawn twice at the same place, the tracker is gone again.
        if (band->isVisible() && band->geometry() == target) {
            band->hide();
        } else {
            band->setGeometry(target);
            band->show();
            band->raise();
        }
    });
}

}  // namespace veltro
