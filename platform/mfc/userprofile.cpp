/*
 * Reads and writes text settings in the registry below HKEY_CURRENT_USER. A read tries the
 * section's present key, then the key without the application name, and last gives the fallback. A
 * write goes to the present key alone, so a value once saved hides the one kept under the earlier
 * key.
 */
#include "platform/mfc/userprofile.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/registry.h"

namespace pelna::mfc {

// Empty without an application object: nothing is kept then.
std::string profileKey(const std::string& section) {
  CWinApp* app = AfxGetApp();
  if (!app) return {};
  return std::string("Software\\") + (app->m_pszRegistryKey ? app->m_pszRegistryKey : "") + "\\" + AfxGetAppName() +
         "\\" + section;
}

std::string earlierProfileKey(const std::string& section) {
  CWinApp* app = AfxGetApp();
  // An empty application name gives no earlier key, so profileString then looks in one place only.
  if (!app || !*AfxGetAppName()) return {};
  return std::string("Software\\") + (app->m_pszRegistryKey ? app->m_pszRegistryKey : "") + "\\" + section;
}

std::string profileString(const std::string& section, const std::string& entry, const std::string& fallback) {
  const std::string key = profileKey(section);
  std::string value;
  if (key.empty()) return fallback;
  if (pelna::readRegistryText(HKEY_CURRENT_USER, key, entry, value)) return value;
  const std::string earlier = earlierProfileKey(section);
  if (!earlier.empty() && pelna::readRegistryText(HKEY_CURRENT_USER, earlier, entry, value)) return value;
  return fallback;
}

bool writeProfileString(const std::string& section, const std::string& entry, const std::string& value) {
  const std::string key = profileKey(section);
  HKEY handle = nullptr;
  if (key.empty() ||
      RegCreateKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) != 0) {
    return false;
  }
  // The size counts the terminating zero, as REG_SZ expects: "abc" is written as 4 bytes.
  const LONG result = RegSetValueEx(handle, entry.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                    static_cast<DWORD>(value.size() + 1));
  RegCloseKey(handle);
  return result == 0;
}

}  // namespace pelna::mfc
