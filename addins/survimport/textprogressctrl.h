#pragma once
// The import's progress bar: it draws itself and writes on the bar its text or, without one,
// the percentage done, twice clipped, so that the part over the filled bar and the part over
// the empty background each stay readable. CMemDC paints it off screen first.

#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cgeometry.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/cstring.h"

// Stands for another context while painting: drawing lands in a bitmap of the target's clip
// box, copied to the target when it ends. Into a printer context it draws straight.
class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* target);
    ~CMemDC() override;
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    // Where the painting goes: this context, or the printer context itself.
    CDC* operator->() { return m_memory ? this : m_target; }
    CDC& context() { return m_memory ? *this : *m_target; }

private:
    CDC* m_target;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
    bool m_memory = false;
    CRect m_rect;
};

class CTextProgressCtrl : public CProgressCtrl {
public:
    // The text colour (lParam; answers the previous one) and whether the text shows (wParam).
    static constexpr UINT PBM_SETTEXTCOLOR = WM_USER + 100;
    static constexpr UINT PBM_SETSHOWTEXT = WM_USER + 101;

protected:
    // Every message of the bar is its own: none reaches the common control.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT setPosition(int position);
    void repaint();
    void paint();
    // The part of the client width the bar fills, truncated.
    int filledWidth(int width) const;

    COLORREF m_textColour = CLR_DEFAULT;
    int m_position = 0;
    int m_step = 1;
    int m_maximum = 100;
    int m_minimum = 0;
    CString m_text;
    bool m_showText = true;
    int m_lastWidth = -1;
    COLORREF m_barColour = CLR_DEFAULT;
    COLORREF m_backColour = CLR_DEFAULT;
};
