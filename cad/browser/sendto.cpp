#include "cad/browser/sendto.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "cad/browser/gtfilefind.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/pathfunctions.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/waitcursor.h"
#include "platform/win/shell.h"

namespace gtcore {

std::vector<std::string> FindSendToLinks(const std::string& programFolder) {
  std::vector<std::string> links;
  CGtFileFind find;
  BOOL more = find.FindFile(JoinPath(JoinPath(programFolder, "SendTo"), "*").c_str());
  while (more) {
    more = find.FindNextFile();
    if (find.IsDots()) continue;
    const std::string path = find.GetFilePath();
    if (IsShortcutPath(path.c_str())) links.push_back(path);
  }
  // The listing's order is the file system's own: by name the menu stays the same each time.
  std::sort(links.begin(), links.end());
  if (links.size() > static_cast<std::size_t>(SEND_TO_MAX)) links.resize(SEND_TO_MAX);
  return links;
}

void FillSendToMenu(CMenu& popup, const std::vector<std::string>& links) {
  for (std::size_t n = 0; n < links.size(); ++n) {
    std::string name = GetPathLastName(links[n].c_str());
    const std::string::size_type dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    char text[600];
    std::snprintf(text, sizeof text, "%s(&%d)", name.c_str(), static_cast<int>(n + 1));
    const UINT id = ID_SEND_TO_FIRST + static_cast<UINT>(n);
    if (n == 0) {
      popup.ModifyMenu(ID_SEND_TO_FIRST, MF_BYCOMMAND | MF_STRING, id, text);
    } else {
      popup.AppendMenu(MF_STRING, id, text);
    }
  }
}

std::string QuotedArguments(const std::vector<std::string>& paths) {
  // Each path in double quotes; backslashes count only before a quote, so those are doubled
  // and a quote inside is escaped.
  std::string text;
  for (const std::string& path : paths) {
    if (!text.empty()) text += ' ';
    text += '"';
    std::size_t backslashes = 0;
    for (char c : path) {
      if (c == '\\') {
        ++backslashes;
        continue;
      }
      if (c == '"') {
        text.append(backslashes * 2 + 1, '\\');
      } else {
        text.append(backslashes, '\\');
      }
      backslashes = 0;
      text += c;
    }
    text.append(backslashes * 2, '\\');
    text += '"';
  }
  return text;
}

bool SendTo(const std::string& link, const std::vector<std::string>& paths) {
  const std::string program = GetShortcutLinkFileName(link.c_str());
  // Only a program is started: a link to a folder or to a document runs nothing.
  struct stat status {};
  if (program.empty() || ::stat(program.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      ::access(program.c_str(), X_OK) != 0)
    return false;
  pelna::mfc::beginWaitCursor();
  const HINSTANCE started =
      ::ShellExecute(nullptr, "open", program.c_str(), QuotedArguments(paths).c_str(), nullptr, SW_SHOWNORMAL);
  pelna::mfc::endWaitCursor();
  return reinterpret_cast<std::uintptr_t>(started) > 32;
}

}  // namespace gtcore
