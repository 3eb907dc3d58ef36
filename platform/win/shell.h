#pragma once
// Opening files, folders and addresses with the desktop's handler (xdg-open), and starting
// programs, always with an argument vector and never through a shell. Results follow the
// convention "32 or less is a failure".

#include "platform/win/window.h"

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

// Verb null or "open": an address (scheme:...) or an existing file or folder is handed to
// xdg-open; an executable file is started itself with `parameters` split into arguments (blanks
// separate, double quotes group) in `directory`. Answers a value above 32 once the process
// started; 2 for a missing file, 3 for a missing folder, 31 for a verb without a handler here or
// when the opener cannot be started. The started process is not waited for.
HINSTANCE ShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                       int showCommand);

#define SEE_MASK_INVOKEIDLIST 0x0000000C
#define SEE_MASK_FLAG_NO_UI 0x00000400

struct SHELLEXECUTEINFO {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCSTR lpVerb;
  LPCSTR lpFile;
  LPCSTR lpParameters;
  LPCSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
};

// The verb "properties" shows the file's name, folder, size and modification time in a message
// box titled "プロパティ" (the desktop here has no property sheet a program can open); other verbs
// run as ShellExecute does. A missing file answers FALSE with hInstApp and the last error set,
// after a message box saying so unless SEE_MASK_FLAG_NO_UI is given.
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);

namespace pelna {

// The arguments of a parameter text as a Windows program's start-up code splits its command line:
// blanks separate, double quotes group and are dropped, \" is a literal quote (backslashes count
// only before a quote: 2n give n, 2n+1 give n and a literal quote).
std::vector<std::string> splitParameters(const std::string& parameters);

}  // namespace pelna
