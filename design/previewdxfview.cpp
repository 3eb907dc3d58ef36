/*
 * Hosts a drawing viewer control as a child of a preview view and forwards size, activation and
 * file loading to it. OnCreate makes the control with no size, OnSize stretches it over the client
 * area, and OnInitialUpdate loads m_filePath. showView repeats that load, while updateAll loads
 * and redraws without a message box.
 */
#include "design/previewdxfview.h"

#include "design/viewclose.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/afxwin.h"

namespace tarnel {

namespace {

constexpr UINT CONTROL_ID = 1000;

}  // namespace

using veltro::CPreview;
IMPLEMENT_DYNCREATE(CPreviewDXFView, CPreview)

CPreviewDXFView::CPreviewDXFView() = default;
CPreviewDXFView::~CPreviewDXFView() = default;

int CPreviewDXFView::OnCreate(LPCREATESTRUCT create)
{
    if (CPreview::OnCreate(create) == -1)
        return -1;
    if (!m_viewer.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, CONTROL_ID))
        return -1;
    return 0;
}

void CPreviewDXFView::OnSize(UINT type, int cx, int cy)
{
    CPreview::OnSize(type, cx, cy);
    if (!m_viewer.GetSafeHwnd())
        return;
    m_viewer.MoveWindow(0, 0, cx, cy);
    m_viewer.Update();
}

void CPreviewDXFView::OnInitialUpdate()
{
    CPreview::OnInitialUpdate();
    // An empty path is no error: nothing is loaded and no warning appears.
    if (!m_filePath.empty() && !m_viewer.SetSrc(m_filePath))
        AfxMessageBox("ファイルのオープンにしました。\nファイル形式を確認してください。", MB_OK | MB_ICONWARNING);
}

void CPreviewDXFView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (activate && m_viewer.GetSafeHwnd())
        m_viewer.UpdateWindow();
    CPreview::OnActivateView(activate, activateView, deactiveView);
}

// The empty override keeps CView::OnUpdate from invalidating the whole view on document updates.
void CPreviewDXFView::OnUpdate(CView*, LPARAM, CObject*) {}

void CPreviewDXFView::OnDraw(CDC*) {}

bool CPreviewDXFView::showView()
{
    ShowWindow(SW_SHOW);
    OnInitialUpdate();
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(this);
    return true;
}

bool CPreviewDXFView::updateAll()
{
    return m_viewer.SetSrc(m_filePath) && m_viewer.Update();
}

void CPreviewDXFView::OnDestroy()
{
    CPreview::OnDestroy();
    requestViewClose(*this);
}

}  // namespace tarnel
