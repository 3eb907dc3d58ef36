/*
 * Shows an XML file by navigating the base view to it, and adds a rebar to the parent frame. The
 * rebar is the frame's child, so OnShowWindow has to hide and show it along with the view.
 * Teardown has two steps: OnDestroy empties the rebar while the windows still exist, and the
 * destructor later deletes the files.
 */
#include "design/previewxmlview.h"

#include <filesystem>

#include "design/viewclose.h"
#include "platform/mfc/cframewnd.h"

namespace tarnel {

namespace {

constexpr UINT GO_BACK = 32860;
constexpr UINT GO_FORWARD = 32861;

void removeFile(const std::string& path)
{
    if (path.empty())
        return;
    // With an error_code a missing or locked file is reported instead of thrown, which matters
    // because the destructor calls this.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

using veltro::CXmlPreview;
IMPLEMENT_DYNCREATE(CPreviewXMLView, CXmlPreview)

CPreviewXMLView::CPreviewXMLView() = default;

CPreviewXMLView::~CPreviewXMLView()
{
    removeFile(m_filePath);
    removeFile(m_xslPath);
    removeFile(m_dtdPath);
}

int CPreviewXMLView::OnCreate(LPCREATESTRUCT create)
{
    if (CXmlPreview::OnCreate(create) == -1)
        return -1;
    if (!m_rebar.Create(GetParentFrame(), RBS_BANDBORDERS,
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                        AFX_IDW_REBAR))
        return -1;
    return 0;
}

void CPreviewXMLView::OnInitialUpdate()
{
    Navigate2(m_filePath.c_str());
}

void CPreviewXMLView::OnUpdate(CView*, LPARAM, CObject*) {}

bool CPreviewXMLView::showView()
{
    OnInitialUpdate();
    return true;
}

void CPreviewXMLView::OnShowWindow(BOOL show, UINT status)
{
    CXmlPreview::OnShowWindow(show, status);
    if (m_rebar.GetSafeHwnd())
        m_rebar.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CPreviewXMLView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case GO_BACK:
        GoBack();
        return TRUE;
    case GO_FORWARD:
        GoForward();
        return TRUE;
    default:
        return CXmlPreview::OnCommand(wParam, lParam);
    }
}

void CPreviewXMLView::OnDestroy()
{
    const HWND bands = m_rebar.GetSafeHwnd();
    // Band 0 is taken in each round because the remaining bands move down: three bands take three
    // rounds.
    while (bands && ::SendMessage(bands, RB_GETBANDCOUNT, 0, 0) > 0) {
        REBARBANDINFO info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD;
        ::SendMessage(bands, RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info));
        ::SendMessage(bands, RB_DELETEBAND, 0, 0);
        // Deleting a band leaves its child window alive, so that is destroyed here. A child found
        // in the permanent map is also deleted, so its CWnd must have come from new.
        if (CWnd* child = CWnd::FromHandlePermanent(info.hwndChild)) {
            child->DestroyWindow();
            delete child;
        }
    }
    CXmlPreview::OnDestroy();
    requestViewClose(*this);
}

}  // namespace tarnel
