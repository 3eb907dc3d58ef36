#pragma once
// Owner-drawn list boxes: each paint of an item sends the list's parent WM_DRAWITEM (ODT_LISTBOX)
// with a context on the list's painter, which the parent reflects to the list object; the
// action is ODA_DRAWENTIRE, followed by ODA_FOCUS for the item that shows the focus.

#include "platform/win/types.h"

#define ODT_LISTBOX 2

namespace pelna::mfc {

// From now on the list box's items are drawn by its owner.
void drawListItemsByOwner(HWND list);

}  // namespace pelna::mfc
