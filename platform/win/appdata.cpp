/*
 * Finds per-user folders from the XDG environment variables, falling back to fixed places below
 * the home folder, or to a temporary folder for runtime files. Nothing is created or cached; each
 * call reads the environment again.
 */
#include "platform/win/appdata.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::string absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // Unset, empty and relative values all come back as "", which callers take as "try the next
  // source".
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::string homeFolder() {
  std::string home = absoluteVariable("HOME");
  if (!home.empty()) return home;
  // The password database stands in when HOME is unusable.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
    return entry->pw_dir;
  }
  return {};
}

std::string xdgFolder(const char* variable, const char* belowHome) {
  std::string folder = absoluteVariable(variable);
  if (!folder.empty()) return folder;
  std::string home = homeFolder();
  return home.empty() ? std::string() : home + belowHome;
}

}  // namespace

namespace pelna {

std::string appDataFolder() { return xdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::string configFolder() { return xdgFolder("XDG_CONFIG_HOME", "/.config"); }

std::string cacheFolder() { return xdgFolder("XDG_CACHE_HOME", "/.cache"); }

bool isPrivateFolder(const std::string& folder) {
  struct stat status {};
  // lstat does not follow a link, so a link to a folder fails S_ISDIR. Mode 0700 passes; 0750 &
  // 077 leaves 050 and fails.
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & 077) == 0;
}

std::string runtimeFolder() {
  std::string folder = absoluteVariable("XDG_RUNTIME_DIR");
  if (folder.empty()) folder = absoluteVariable("TMPDIR");
  if (folder.empty()) folder = "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace pelna
