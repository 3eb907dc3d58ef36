#pragma once
// The colours of a control from its parent: before a static, edit, list box, button or scroll bar
// paints, its parent gets WM_CTLCOLORSTATIC (also for read-only and disabled edits),
// WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN or WM_CTLCOLORSCROLLBAR with a device
// context and the control; a brush in the answer paints the control's background, and the text
// colour set in the context its text.

#include "platform/win/types.h"

class QWidget;

namespace pelna::mfc {

void askColoursOfParent(HWND control, QWidget* widget);

}  // namespace pelna::mfc
