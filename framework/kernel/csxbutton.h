#pragma once
#include "platform/mfc/cbutton.h"

// The owner-drawn picture button of the framework's dialogs: a bitmap of the
// framework library and the button's text beside it.
class CSXButton : public CButton {
public:
    CSXButton() = default;
    ~CSXButton() override;

    bool SetBitmap(unsigned bitmapId, int cx, int cy);
    // With `map`, colour `from` becomes the button face in the normal picture
    // and white in the disabled one.
    bool SetBitmap(unsigned bitmapId, int cx, int cy, COLORREF from, bool map);

    void DrawItem(LPDRAWITEMSTRUCT draw) override;

    // The inset of the focus rectangle for an item of that size.
    static int focusInset(int width, int height);

private:
    void release();

    HBITMAP m_normal = nullptr;
    HBITMAP m_disabled = nullptr;
    int m_width = 0;
    int m_height = 0;
    const bool m_autoLayout = true;
    const int m_margin = 4;
    const int m_gap = 8;
    UINT m_lastState = 0;  // of the last draw, to redraw the focus only when it changes
};
