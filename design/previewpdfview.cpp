/*
 * Hosts a PDF control as the child of a preview view. OnCreate builds it through createControl
 * with no size, OnInitialUpdate loads m_filePath and fits the control to the client area, and
 * OnSize keeps it fitted. A refresh is more than a reload: updateAll destroys the control's window
 * and builds a new one before it runs OnInitialUpdate again.
 */
#include "design/previewpdfview.h"

#include "design/viewclose.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cframewnd.h"

namespace tarnel {

namespace {

constexpr UINT PDF_VIEW_ID = 1000;

}  // namespace

using veltro::CPreview;
IMPLEMENT_DYNCREATE(CPreviewPDFView, CPreview)

CPreviewPDFView::CPreviewPDFView() = default;
CPreviewPDFView::~CPreviewPDFView() = default;

int CPreviewPDFView::OnCreate(LPCREATESTRUCT create)
{
    if (CPreview::OnCreate(create) == -1)
        return -1;
    return createControl() ? 0 : -1;
}

bool CPreviewPDFView::createControl()
{
    return m_pdf.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, PDF_VIEW_ID) != FALSE;
}

void CPreviewPDFView::OnInitialUpdate()
{
    CRect client;
    GetClientRect(&client);
    CPreview::OnInitialUpdate();
    m_pdf.LoadFile(m_filePath);
    if (m_pdf.GetSafeHwnd())
        m_pdf.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CPreviewPDFView::OnSize(UINT type, int cx, int cy)
{
    CPreview::OnSize(type, cx, cy);
    if (!m_pdf.GetSafeHwnd())
        return;
    m_pdf.MoveWindow(0, 0, cx, cy);
    CRect client;
    GetClientRect(&client);
    m_pdf.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CPreviewPDFView::OnPaint()
{
    {
        // Constructing and destroying CPaintDC validates the update region; without it Windows
        // would keep sending WM_PAINT. The inner scope ends that paint before the control is
        // redrawn.
        CPaintDC dc(this);
    }
    if (m_pdf.GetSafeHwnd())
        m_pdf.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CPreviewPDFView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (activate && m_pdf.GetSafeHwnd())
        m_pdf.UpdateWindow();
    CPreview::OnActivateView(activate, activateView, deactiveView);
}

bool CPreviewPDFView::showView()
{
    ShowWindow(SW_SHOW);
    OnInitialUpdate();
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(this);
    return true;
}

bool CPreviewPDFView::updateAll()
{
    if (!m_pdf.DestroyWindow())
        return false;
    if (!createControl())
        return false;
    // The new control starts at 0 by 0 and creating it sends the view no size message, so this
    // call must both load and size it.
    OnInitialUpdate();
    return true;
}

void CPreviewPDFView::OnDestroy()
{
    CPreview::OnDestroy();
    requestViewClose(*this);
}

}  // namespace tarnel
