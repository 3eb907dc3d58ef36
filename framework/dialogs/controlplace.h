#pragma once
// Where a control stands in its dialog's client area, for the dialogs that lay their controls
// out anew as they are resized.

#include "platform/mfc/cwnd.h"

namespace veltro {

inline CRect placeInClient(const CWnd& dialog, const CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

}  // namespace veltro
