/*
 * Keeps a progress control as a child of the status bar and places it after the text of the first
 * pane. Its position depends on that text and on the pane's size, so it is worked out again when
 * the control is shown, when the bar is resized while it shows, and when the text changes. Range
 * and step go straight to the control.
 */
#include "framework/kernel/statusbarwithprogress.h"

#include "framework/kernel/commandprogress.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/controlstyles.h"

BOOL StatusBarWithProgress::Create(CWnd* parent, DWORD style, UINT id)
{
    if (!CStatusBar::Create(parent, style, id))
        return FALSE;
    // Made without WS_VISIBLE, so it stays hidden until ShowProgress(). The height of 10 is
    // provisional: placeProgress() fits it to the pane.
    m_progress.Create(WS_CHILD | WS_GROUP | PBS_SMOOTH, CRect(0, 0, m_progressWidth, 10), this, PROGRESS_ID);
    return TRUE;
}

bool StatusBarWithProgress::ShowProgress(bool show)
{
    const bool previous = m_shown;
    // Nothing changes if the state is already right or the control has no window; the answer is
    // then the present state.
    if (show == m_shown || !m_progress.GetSafeHwnd())
        return previous;
    m_progress.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    m_shown = show;
    if (show) {
        // Resizes are not followed while the control is hidden, so its place is worked out on
        // showing.
        placeProgress();
        // While a batch of commands runs on this turn of the event loop, the bar is painted when
        // the turn ends, as the rest of the window is, rather than at once.
        const bool batch = veltro::commandprogress::batchNumber() != 0;
        RedrawWindow(nullptr, nullptr, batch ? RDW_INVALIDATE : RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return previous;
}

void StatusBarWithProgress::setProgressRange(int lower, int upper)
{
    // A copy is kept so that getProgressRange() answers without asking the control.
    m_lower = lower;
    m_upper = upper;
    m_progress.SetRange32(lower, upper);
}

void StatusBarWithProgress::setProgressStep(int step)
{
    m_progress.SetStep(step);
}

int StatusBarWithProgress::getProgressPos() const
{
    return m_progress.GetPos();
}

void StatusBarWithProgress::getProgressRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

void StatusBarWithProgress::stepProgress()
{
    m_progress.StepIt();
}

// Behind the text of pane 0, 10 pixels after it, one pixel inside the pane.
void StatusBarWithProgress::placeProgress()
{
    if (!m_progress.GetSafeHwnd())
        return;
    int textWidth = 0;
    const CString text = GetPaneText(0);
    CDC dc;
    // The text is measured in the bar's own font on a memory DC; without a DC its width counts as
    // 0.
    if (dc.CreateCompatibleDC(nullptr)) {
        if (CFont* font = GetFont())
            dc.SelectObject(font);
        textWidth = dc.GetTextExtent(text).cx;
    }
    RECT pane{};
    GetItemRect(0, &pane);
    // With a pane from (0, 2) down to 22 and a text 50 wide, the control starts at x 60, y 3 and
    // is 18 high.
    const int left = pane.left + textWidth + 10;
    m_progress.SetWindowPos(nullptr, left, pane.top + 1, m_progressWidth, (pane.bottom - 1) - (pane.top + 1),
                            SWP_NOZORDER | SWP_NOACTIVATE);
}

void StatusBarWithProgress::OnSize(UINT type, int cx, int cy)
{
    // The base class goes first, so that the pane is measured at its new size.
    CStatusBar::OnSize(type, cx, cy);
    if (m_shown)
        placeProgress();
}

BOOL StatusBarWithProgress::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The text of the window is the text of the message pane, so it is set there and the base
    // class does not see the message.
    if (message != WM_SETTEXT)
        return CStatusBar::OnWndMsg(message, wParam, lParam, result);
    const int index = CommandToIndex(0);
    if (index < 0) {
        *result = -1;
        return TRUE;
    }
    const BOOL set = SetPaneText(index, reinterpret_cast<LPCSTR>(lParam), TRUE);
    // After the new text is in, since its width decides the place.
    placeProgress();
    *result = set ? 0 : -1;
    return TRUE;
}
