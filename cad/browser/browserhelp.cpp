/*
 * Derives the help file's name from the running program's path and answers a help request with a
 * message box, whatever the context number.
 */
#include "cad/browser/browserhelp.h"

#include "framework/kernel/helpfiles.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace gtcore {

std::string HelpFilePath() {
  char program[4096] = {};
  const DWORD length = ::GetModuleFileName(nullptr, program, sizeof program);
  std::string path(program, length);
  const std::string::size_type slash = path.find_last_of('/');
  const std::string::size_type dot = path.find_last_of('.');
  // A dot counts only after the last slash: "/opt/app.d/prog" keeps its folder's dot and gives
  // "/opt/app.d/prog.hlp", while "/opt/prog.exe" gives "/opt/prog.hlp".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
  return path + ".hlp";
}

bool ShowHelp(HWND owner, UINT) {
  const std::string file = HelpFilePath();
  ::MessageBox(owner, veltro::helpNotShownText(file, file).c_str(), nullptr, MB_OK | MB_ICONINFORMATION);
  return false;
}

}  // namespace gtcore
