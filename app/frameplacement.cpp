/*
 * Keeps the frame's rectangle and maximised state as one registry text of five numbers, written by
 * save and read back by restore. A kept place is used only if it is large enough and touches the
 * screen; otherwise the frame is centred.
 */
#include "app/frameplacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cstdio>
#include <cstring>

#include "platform/win/registry.h"
#include "platform/win/window.h"

namespace {

constexpr const char* VALUE = "WindowPlacement";

}  // namespace

FramePlacement::FramePlacement(std::string keyPath, std::string earlierKeyPath)
    : m_keyPath(std::move(keyPath)), m_earlierKeyPath(std::move(earlierKeyPath))
{
}

bool FramePlacement::restore(CWnd& frame) const
{
    // The desktop's free area, without its panels.
    QRect area(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // QRect::right() is the last column inside, so one more gives the edge: x 60 and width 1860
    // give 1920. An unknown screen gives 0, which turns the tests against it off.
    const int screenWidth = area.right() + 1;
    const int screenHeight = area.bottom() + 1;
    std::string kept;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int zoomed = 0;
    // The earlier key is read only when the current one holds no value; a value that is present
    // but unusable leads to the centred place.
    const bool found = pelna::readRegistryText(HKEY_CURRENT_USER, m_keyPath, VALUE, kept) ||
                       (!m_earlierKeyPath.empty() && pelna::readRegistryText(HKEY_CURRENT_USER, m_earlierKeyPath, VALUE, kept));
    // The numbers are edges, not sizes: "100,80,1300,980,0" gives a frame of 1200 by 900, while
    // "100,80,250,980,0" is refused for its width of 150.
    if (found &&
        std::sscanf(kept.c_str(), "%d,%d,%d,%d,%d", &left, &top, &right, &bottom, &zoomed) == 5 && right - left >= 200 &&
        bottom - top >= 150 && right > 0 && bottom > 0 && (screenWidth <= 0 || left < screenWidth) &&
        (screenHeight <= 0 || top < screenHeight)) {
        frame.MoveWindow(left, top, right - left, bottom - top);
        return zoomed != 0;
    }
    if (screenWidth <= 0 || screenHeight <= 0)
        return false;
    // A free area of 1920 by 1040 at 0,0 gives 1536 by 832, placed at 192,104.
    const int width = area.width() * 4 / 5;
    const int height = area.height() * 4 / 5;
    frame.MoveWindow(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2, width, height);
    return false;
}

void FramePlacement::save(const CWnd& frame) const
{
    RECT place{};
    if (!::GetWindowRect(frame.GetSafeHwnd(), &place))
        return;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, m_keyPath.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != 0)
        return;
    char text[80];
    // The order has to match the sscanf in restore. Four numbers of up to 11 characters, four
    // commas, the flag and the final zero need at most 50 bytes.
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", static_cast<int>(place.left), static_cast<int>(place.top),
                  static_cast<int>(place.right), static_cast<int>(place.bottom), frame.IsZoomed() ? 1 : 0);
    RegSetValueEx(key, VALUE, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(key);
}
