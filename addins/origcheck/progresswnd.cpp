/*
 * Builds a popup with a text, a bar, a percentage and a Cancel button, and keeps an owner that was
 * enabled disabled until DestroyWindow. The button only sets a flag; the running check has to pump
 * messages with PeekAndPump and then read it. The display methods do nothing when creation failed,
 * so a caller need not test for that. For each piece of work the caller hides the window, which
 * resets display and flag, then sets the text, shows it, sets the range and steps.
 */
#include "addins/origcheck/progresswnd.h"

#include <cstdio>

#include "platform/mfc/afxwin.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace OrgCheck {

CProgressWnd::CProgressWnd(CWnd* parent, const char* title, bool smooth)
    : m_title(title && *title ? title : "オリジナルファイル禁則文字チェック")
{
    m_created = create(parent, smooth);
}

CProgressWnd::~CProgressWnd()
{
    // Covers a run left early, such as by a cancel: this class's DestroyWindow enables the owner
    // again. After an explicit DestroyWindow there is no handle and nothing is left to do.
    if (GetSafeHwnd())
        DestroyWindow();
}

bool CProgressWnd::create(CWnd* parent, bool smooth)
{
    CWnd* owner = parent ? parent : AfxGetMainWnd();
    m_font.CreatePointFont(90, "ＭＳ Ｐゴシック");
    // WS_VISIBLE is left out, so the window stays hidden until show().
    if (!CreateEx(WS_EX_DLGMODALFRAME, AFX_WND_CLASS, m_title.c_str(), WS_POPUP | WS_CAPTION, 0, 0, 390, 130,
                  owner ? owner->GetSafeHwnd() : nullptr, nullptr))
        return false;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    // When a child cannot be made, the popup itself still exists and the destructor removes it;
    // the owner has not been disabled yet at this point.
    if (!m_text.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, w - 10, h - 70), this, IDC_TEXT) ||
        !m_percent.Create("0%", WS_CHILD | WS_VISIBLE, CRect(w - 55, h - 60, w - 10, h - 42),
                          this, IDC_PERCENT) ||
        !m_bar.Create(WS_CHILD | WS_VISIBLE | (smooth ? PBS_SMOOTH : 0), CRect(10, h - 60, w - 65, h - 42), this,
                      IDC_PROGRESS) ||
        !m_cancel.Create("ｷｬﾝｾﾙ", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                         CRect(w / 2 - 40, h - 30, w / 2 + 40, h - 10), this, IDC_CANCEL))
        return false;
    m_cancel.SetFont(&m_font);
    m_text.SetFont(&m_font);
    m_percent.SetFont(&m_font);
    m_bar.SetRange32(m_lower, m_upper);
    m_bar.SetStep(m_step);
    CenterWindow(owner);
    m_cancel.SetFocus();
    // An owner that is already disabled is left alone and not remembered, so DestroyWindow cannot
    // enable a window that other code had disabled.
    if (owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        m_owner = owner;
        m_ownerDisabled = true;
    }
    return true;
}

BOOL CProgressWnd::DestroyWindow()
{
    // The owner is enabled before this window goes, because a disabled window cannot take the
    // activation back.
    if (m_ownerDisabled && m_owner && ::IsWindow(m_owner->GetSafeHwnd()))
        m_owner->EnableWindow(TRUE);
    m_ownerDisabled = false;
    return CWnd::DestroyWindow();
}

BOOL CProgressWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_CANCEL) {
        m_cancelled = true;
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CProgressWnd::clear()
{
    if (!m_created)
        return;
    m_position = 0;
    m_lastPercent = 0;
    m_bar.SetPos(0);
    m_percent.SetWindowText("0%");
    m_cancelled = false;
    RedrawWindow();
}

void CProgressWnd::hide()
{
    if (!m_created)
        return;
    clear();
    if (IsWindowVisible())
        ShowWindow(SW_HIDE);
}

void CProgressWnd::show()
{
    if (!m_created)
        return;
    if (!IsWindowVisible()) {
        ShowWindow(SW_SHOWNOACTIVATE);
        RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void CProgressWnd::setRange(int lower, int upper, int step)
{
    if (!m_created)
        return;
    m_lower = lower;
    m_upper = upper;
    m_step = step;
    // SetRange takes 16-bit bounds, so both values have to stay within -32768 and 32767.
    m_bar.SetRange(static_cast<short>(lower), static_cast<short>(upper));
    m_bar.SetStep(step);
}

int CProgressWnd::stepIt()
{
    return setPos(m_position + m_step);
}

int CProgressWnd::setPos(int position)
{
    if (!m_created)
        return 0;
    m_position = position;
    // In a range of 0 to 4, position 1 gives 1 * 100 / 4 = 25. An empty or reversed range gives 0
    // instead of a division by zero.
    const int percent = m_upper > m_lower ? position * 100 / (m_upper - m_lower) : 0;
    // The label is written only when the whole percentage changes, which spares needless
    // repainting.
    if (percent != m_lastPercent) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", percent);
        m_percent.SetWindowText(text);
        m_lastPercent = percent;
    }
    return m_bar.SetPos(position);
}

void CProgressWnd::setText(const char* name, int n, int count)
{
    if (!m_created)
        return;
    char text[1024];
    std::snprintf(text, sizeof text, "%sをチェック中... (%d/%d)", name ? name : "", n, count);
    m_text.SetWindowText(text);
}

int PeekAndPump()
{
    MSG message;
    // The null window takes messages for every window of this thread, not just the progress
    // window. PeekMessage does not wait, so the loop ends as soon as the queue is empty.
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    return 1;
}

}  // namespace OrgCheck
