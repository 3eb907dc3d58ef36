/*
 * Draws a push button with a picture, a text or both. SetBitmap loads a bitmap resource and
 * prepares a normal and a disabled picture at their final size, and DrawItem picks one of them by
 * the button's state. The button owns both bitmaps and frees them in release.
 */
#include "framework/kernel/csxbutton.h"

#include <algorithm>

#include <QImage>

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/resource.h"

namespace {

QColor colorOf(COLORREF color)
{
    // A COLORREF holds red in its lowest byte: 0x0000FF gives red 255, green 0, blue 0.
    return QColor(static_cast<int>(color & 0xff), static_cast<int>((color >> 8) & 0xff),
                  static_cast<int>((color >> 16) & 0xff));
}

QImage mapped(QImage image, COLORREF from, QColor to, bool map, int cx, int cy)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Colours are replaced before scaling, because smooth scaling blends neighbouring pixels and
    // the blended ones would no longer equal `from`. The comparison ignores alpha; a replaced
    // pixel becomes opaque.
    if (map) {
        const QRgb source = colorOf(from).rgb();
        const QRgb target = to.rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == (source & 0xFFFFFF))
                    line[x] = target;
            }
        }
    }
    return image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

CSXButton::~CSXButton()
{
    release();
}

void CSXButton::release()
{
    if (m_normal)
        DeleteObject(m_normal);
    if (m_disabled)
        DeleteObject(m_disabled);
    // Clearing the handles lets release run again, from a later SetBitmap or the destructor,
    // without deleting a bitmap twice.
    m_normal = m_disabled = nullptr;
}

bool CSXButton::SetBitmap(unsigned bitmapId, int cx, int cy)
{
    return SetBitmap(bitmapId, cx, cy, 0, false);
}

bool CSXButton::SetBitmap(unsigned bitmapId, int cx, int cy, COLORREF from, bool map)
{
    auto image = pelna::findResourceAs<QImage>(veltro::frameworkModule(), RT_BITMAP, bitmapId);
    if (!image || image->isNull())
        return false;
    const QColor faceColor = colorOf(GetSysColor(COLOR_BTNFACE));
    // The old pictures go only after the new resource was found, so an unknown id leaves the
    // button as it was. If a bitmap cannot be made below, both are dropped and the button shows
    // its text alone.
    release();
    m_normal = pelna::mfc::makeBitmap(mapped(*image, from, faceColor, map, cx, cy));
    m_disabled = pelna::mfc::makeBitmap(mapped(*image, from, Qt::white, map, cx, cy));
    if (!m_normal || !m_disabled) {
        release();
        return false;
    }
    m_width = cx;
    m_height = cy;
    if (GetSafeHwnd())
        Invalidate();
    return true;
}

int CSXButton::focusInset(int width, int height)
{
    // A 100 by 24 item gives min(3, 24 / 4) = 3, and an 8 by 8 item gives 2, so the rectangle does
    // not collapse on small buttons.
    return std::min(3, std::min(width, height) / 4);
}

void CSXButton::DrawItem(LPDRAWITEMSTRUCT draw)
{
    CDC* dc = CDC::FromHandle(draw->hDC);
    if (!dc)
        return;
    RECT item = draw->rcItem;
    const bool pushed = (draw->itemState & ODS_SELECTED) != 0;
    const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
    // An action that combines ODA_FOCUS with another bit counts as a full draw.
    const bool focusOnly = draw->itemAction == ODA_FOCUS;
    const int offset = pushed ? 1 : 0;
    const int width = item.right - item.left;
    const int height = item.bottom - item.top;

    if (!focusOnly) {
        RECT frame = item;
        dc->DrawFrameControl(&frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        CString text;
        GetWindowText(text);
        const bool hasText = !text.IsEmpty();
        if (m_normal) {
            const int x = m_autoLayout && hasText ? item.left + m_margin : item.left + (width - m_width) / 2;
            const int y = item.top + (height - m_height) / 2;
            dc->DrawState(CPoint(x + offset, y + offset), CSize(m_width, m_height), disabled ? m_disabled : m_normal,
                          DST_BITMAP | (disabled ? DSS_DISABLED : DSS_NORMAL));
        }
        if (hasText) {
            const CSize extent = dc->GetTextExtent(text);
            // With a 16 pixel wide picture the picture covers 4 to 20 from the left edge, and the
            // text starts at 16 + 8 + 4 = 28, which leaves the gap of 8. Without a picture the
            // text is centred.
            const int x = m_normal ? item.left + m_width + m_gap + m_margin : item.left + (width - extent.cx) / 2;
            const int y = item.top + (height - extent.cy) / 2;
            dc->DrawState(CPoint(x + offset, y + offset), extent, text.GetString(),
                          DST_PREFIXTEXT | (disabled ? DSS_DISABLED : DSS_NORMAL));
        }
    }

    if (!disabled) {
        const bool focusChanged = ((draw->itemState ^ m_lastState) & ODS_FOCUS) != 0;
        const bool focused = (draw->itemState & ODS_FOCUS) != 0;
        // DrawFocusRect inverts pixels, so a second call at the same place removes the rectangle.
        // A focus-only action therefore draws just when the focus bit changed, while a full draw
        // has painted over it and must bring it back on a focused button.
        if (focusChanged || (!focusOnly && focused)) {
            const int inset = focusInset(width, height);
            RECT focus{item.left + inset, item.top + inset, item.right - inset, item.bottom - inset};
            dc->DrawFocusRect(&focus);
        }
    }
    m_lastState = draw->itemState;
}
