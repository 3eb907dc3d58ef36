#pragma once
// Files dropped on a window: the handle that WM_DROPFILES carries, with the paths in the order
// of the drop and the point in the client coordinates of the window they were dropped on. A
// window takes drops of files once it has the extended style WS_EX_ACCEPTFILES (DragAcceptFiles).
// The window that handles WM_DROPFILES ends the drop with DragFinish; a handle that was finished
// (or never made) answers nothing.

#include "platform/win/window.h"

#include <string>
#include <vector>

struct HDROP__;
using HDROP = HDROP__*;

void DragAcceptFiles(HWND window, BOOL accept);
// Index 0xFFFFFFFF: the number of files. Else the length in bytes of path `index` without its
// terminating zero; with a buffer, at most size - 1 bytes of it are copied, zero-terminated, and
// the answer is how many were copied.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
// The drop point; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);

namespace pelna {

// A drop for WM_DROPFILES; the sender finishes it after the message when the receiver did not.
HDROP makeDrop(std::vector<std::string> paths, POINT point, bool inClient);

}  // namespace pelna
