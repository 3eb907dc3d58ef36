#include "platform/win/htmlhelp.h"

#include "platform/win/error.h"

HWND HtmlHelp(HWND, LPCSTR, UINT command, DWORD_PTR) {
  SetLastError(command == HH_CLOSE_ALL ? 0 : ERROR_NOT_SUPPORTED);
  return nullptr;
}
