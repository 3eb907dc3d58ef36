#pragma once
// The global functions of the MFC layer: the application and thread objects, message boxes and
// the current resource module (per thread).

#include "platform/win/messagebox.h"
#include "platform/win/types.h"

class CWinApp;
class CWinThread;
class CWnd;

CWinApp* AfxGetApp();
// The CWinThread of the calling thread (the application object on the main thread).
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The controls of this layer are all its own widgets, so containment needs no switch.
inline void AfxEnableControlContainer() {}
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = UINT(-1));

namespace pelna::mfc {

// Installs the Qt message box as the answerer of every message box of the process.
void installQtMessageBox();
// Installs a Qt popup menu as the chooser of TrackPopupMenu.
void installQtPopupMenu();

}  // namespace pelna::mfc
