#pragma once
// Message boxes with one replaceable answerer: the program installs a real dialog, a test a
// scripted one. With none installed the text goes to standard error and the default button answers.

#include "platform/win/types.h"

#include <functional>
#include <string>

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Shows the box through the installed answerer and answers its button id.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace pelna {

struct MessageBoxRequest {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// Answers the button id for a request. May be called from any thread.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;

// Installs `answerer` (empty: none) and answers the one installed before.
MessageBoxAnswerer setMessageBoxAnswerer(MessageBoxAnswerer answerer);

// The button that the type's MB_DEFBUTTONn names among its buttons (the first when out of range).
int defaultMessageBoxButton(UINT type);

}  // namespace pelna
