/*
 * Shows the splash picture in a modeless dialog: OnInitDialog selects the bitmap into a memory DC
 * and fits the window to it, OnPaint copies from that DC, and OnDestroy releases it.
 */
#include "app/splashdlg.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/gdi.h"

CSplashDlg::~CSplashDlg()
{
    // Done here, while virtual calls still reach this class's OnDestroy.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CSplashDlg::Create(CWnd* parent)
{
    registerSplashBitmap();
    return CDialog::Create(TEMPLATE, parent);
}

BOOL CSplashDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto memory = std::make_unique<CDC>();
    if (!m_bitmap.LoadBitmap(SPLASH_BITMAP) || !memory->CreateCompatibleDC(nullptr))
        return TRUE;
    // Kept only once both steps succeeded; OnPaint draws nothing while it is null.
    m_memory = std::move(memory);
    m_previous = m_memory->SelectObject(&m_bitmap);
    BITMAP info{};
    m_bitmap.GetBitmap(&info);
    RECT window{};
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, info.bmWidth, info.bmHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(AfxGetMainWnd());
    return TRUE;
}

void CSplashDlg::OnPaint()
{
    CPaintDC dc(this);
    BITMAP info{};
    if (m_memory && m_bitmap.GetBitmap(&info))
        dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, m_memory.get(), 0, 0, SRCCOPY);
}

void CSplashDlg::OnDestroy()
{
    if (m_memory && m_previous)
        m_memory->SelectObject(m_previous);
    m_previous = nullptr;
    m_memory.reset();
    CDialog::OnDestroy();
}
