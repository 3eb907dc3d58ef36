/*
 * Answers the progress-bar messages from its own members and paints the bar from them. WindowProc
 * stores range, step, colours and text. Position changes go through setPosition, which repaints
 * only when the filled width in pixels changes. paint() reads the same members and draws through a
 * CMemDC, whose destructor copies the finished picture to the window, so that object has to end
 * before the CPaintDC declared ahead of it.
 */
#include "addins/survimport/textprogressctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/gdi.h"
#include "platform/win/window.h"

CMemDC::CMemDC(CDC* target) : m_target(target)
{
    // A printer context is drawn to directly, so no bitmap is made and the destructor has nothing
    // to copy.
    m_memory = !target->IsPrinting();
    target->GetClipBox(&m_rect);
    if (!m_memory)
        return;
    CreateCompatibleDC(target);
    // An empty clip box still gets a 1 by 1 bitmap, so there is always a size to create and
    // select.
    m_bitmap.CreateCompatibleBitmap(target, std::max(m_rect.Width(), 1), std::max(m_rect.Height(), 1));
    m_old = SelectObject(&m_bitmap);
    // Shifts the origin so that callers keep using the target's coordinates: with a clip box from
    // (10,5) to (60,25) the bitmap is 50 by 20 and the point (10,5) lands on its pixel (0,0).
    SetWindowOrg(m_rect.left, m_rect.top);
}

CMemDC::~CMemDC()
{
    if (!m_memory)
        return;
    m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
    if (m_old)
        SelectObject(m_old);
    // Done with the bitmap while it still exists: it goes before the context would end.
    DeleteDC();
}

namespace {

// The text drawn within `part` only, in its colour, centred on the whole bar.
void drawTextIn(CDC& dc, const CRect& part, const CRect& client, const CPoint& origin, const CString& text,
                COLORREF colour)
{
    if (part.IsRectEmpty())
        return;
    CRgn clip;
    CRect device = part;
    // Clip regions are in device units and ignore the window origin, so the shift is applied by
    // hand: with origin (10,0), a part from x 0 to 40 becomes -10 to 30.
    device.OffsetRect(-origin.x, -origin.y);
    clip.CreateRectRgnIndirect(&device);
    dc.SelectClipRgn(&clip);
    dc.SetTextColor(colour);
    // Both calls lay the text out on the same full rectangle, so a letter cut by the bar's edge
    // joins up from its two halves.
    CRect whole = client;
    dc.DrawText(text, &whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

int CTextProgressCtrl::filledWidth(int width) const
{
    if (m_maximum == m_minimum)
        return 0;
    // Dividing as double keeps the fraction that integer division would drop: position 45 of 0 to
    // 100 on 250 pixels gives 112.5, so 112.
    return static_cast<int>(static_cast<double>(m_position - m_minimum) / (m_maximum - m_minimum) * width);
}

LRESULT CTextProgressCtrl::setPosition(int position)
{
    if (!GetSafeHwnd())
        return -1;
    const int previous = m_position;
    m_position = position;
    CRect client;
    GetClientRect(&client);
    const int width = filledWidth(client.Width());
    // On a bar 50 pixels wide with range 0 to 100, positions 40 and 41 both fill 20 pixels, so the
    // second is stored without a repaint.
    if (width != m_lastWidth) {
        m_lastWidth = width;
        Invalidate(TRUE);
        // Paints at once, so the bar advances even while the caller is busy and handles no
        // messages.
        UpdateWindow();
    }
    return previous;
}

void CTextProgressCtrl::repaint()
{
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CTextProgressCtrl::paint()
{
    // Must come before the early return: it validates the update region, without which WM_PAINT
    // would keep arriving.
    CPaintDC target(this);
    if (m_minimum >= m_maximum)
        return;
    const COLORREF bar = m_barColour == CLR_DEFAULT ? ::GetSysColor(COLOR_HIGHLIGHT) : m_barColour;
    const COLORREF back = m_backColour == CLR_DEFAULT ? ::GetSysColor(COLOR_WINDOW) : m_backColour;
    const double fraction = static_cast<double>(m_position - m_minimum) / (m_maximum - m_minimum);
    CMemDC memory(&target);
    CDC& dc = memory.context();
    CPoint origin(0, 0);
    if (&dc != &target) {
        CRect box;
        target.GetClipBox(&box);
        origin = box.TopLeft();
    }
    CWnd* parent = GetParent();
    CFont* font = parent ? parent->GetFont() : nullptr;
    CFont* previousFont = font ? dc.SelectObject(font) : nullptr;
    CRect client;
    GetClientRect(&client);
    CRect filled = client;
    CRect empty = client;
    const bool vertical = (GetStyle() & PBS_VERTICAL) != 0;
    if (vertical) {
        // A vertical bar grows from the bottom: at height 200 and a fraction of 0.25 the filled
        // part is the lowest 50 pixels.
        filled.top = client.bottom - static_cast<int>(client.Height() * fraction);
        empty.bottom = filled.top;
    } else {
        filled.right = client.left + static_cast<int>(client.Width() * fraction);
        empty.left = filled.right;
    }
    dc.FillSolidRect(&filled, bar);
    dc.FillSolidRect(&empty, back);
    if (m_showText && !vertical) {
        CString text = m_text;
        if (text.IsEmpty())
            text.Format("%d%%", static_cast<int>(fraction * 100));
        dc.SetBkMode(TRANSPARENT);
        // Without a set text colour each half takes the other half's fill: background colour on
        // the bar, bar colour on the background.
        drawTextIn(dc, filled, client, origin, text, m_textColour == CLR_DEFAULT ? back : m_textColour);
        drawTextIn(dc, empty, client, origin, text, m_textColour == CLR_DEFAULT ? bar : m_textColour);
        dc.SelectClipRgn(nullptr);
    }
    if (previousFont)
        dc.SelectObject(previousFont);
}

LRESULT CTextProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PBM_SETRANGE:
        m_minimum = LOWORD(lParam);
        m_maximum = HIWORD(lParam);
        return m_maximum;
    case PBM_SETRANGE32:
        m_minimum = static_cast<int>(wParam);
        m_maximum = static_cast<int>(lParam);
        return m_maximum;
    case PBM_GETRANGE:
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
            range->iLow = m_minimum;
            range->iHigh = m_maximum;
        }
        return wParam ? m_minimum : m_maximum;
    case PBM_GETPOS:
        return m_position;
    case PBM_SETPOS:
        return setPosition(static_cast<int>(wParam));
    case PBM_STEPIT:
        return setPosition(m_position + m_step);
    case PBM_DELTAPOS:
        return setPosition(m_position + static_cast<int>(wParam));
    case PBM_SETSTEP: {
        const int previous = m_step;
        m_step = static_cast<int>(wParam);
        return previous;
    }
    case PBM_SETBARCOLOR: {
        const COLORREF previous = m_barColour;
        m_barColour = static_cast<COLORREF>(lParam);
        repaint();
        return previous;
    }
    case CCM_SETBKCOLOR: {
        const COLORREF previous = m_backColour;
        m_backColour = static_cast<COLORREF>(lParam);
        repaint();
        return previous;
    }
    case PBM_SETTEXTCOLOR: {
        const COLORREF previous = m_textColour;
        m_textColour = static_cast<COLORREF>(lParam);
        repaint();
        return previous;
    }
    case PBM_SETSHOWTEXT: {
        const bool show = wParam != 0;
        if (show != m_showText) {
            m_showText = show;
            repaint();
        }
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT answer = Default();
        const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (!(m_text == text)) {
            m_text = text;
            repaint();
        }
        return answer;
    }
    case WM_GETTEXT: {
        const auto size = static_cast<std::size_t>(wParam);
        const std::size_t length = std::strlen(m_text.GetString());
        const std::size_t copied = std::min(size, length);
        if (auto* buffer = reinterpret_cast<char*>(lParam); buffer && size > 0) {
            std::memcpy(buffer, m_text.GetString(), copied);
            if (copied < size)
                buffer[copied] = '\0';
        }
        return static_cast<LRESULT>(copied);
    }
    case WM_ERASEBKGND:
        // Claims the erasing as done, because paint() fills both parts itself and a separate erase
        // would flicker.
        return TRUE;
    case WM_SIZE: {
        const LRESULT answer = Default();
        // No position within the range gives a width of -1, so the next setPosition repaints even
        // if the pixel count is unchanged.
        m_lastWidth = -1;
        return answer;
    }
    case WM_PAINT:
        paint();
        return 0;
    default:
        return CProgressCtrl::WindowProc(message, wParam, lParam);
    }
}
