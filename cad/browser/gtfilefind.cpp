/*
 * Cuts the name off the base class's path and joins it again, adding a separator only where none
 * stands.
 */
#include "cad/browser/gtfilefind.h"

std::string CGtFileFind::GetFilePath() const {
  const std::string full = CFileFind::GetFilePath();
  const std::string name = GetFileName();
  if (full.empty() || name.empty() || full.size() < name.size()) return full;
  std::string folder = full.substr(0, full.size() - name.size());
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + name;
}
