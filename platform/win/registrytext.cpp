#include "platform/win/registry.h"

#include "platform/win/error.h"

#include <vector>

namespace pelna {

bool readRegistryText(HKEY root, const std::string& keyPath, const std::string& name, std::string& out)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD size = 0;
    bool found = RegQueryValueEx(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ;
    if (found) {
        std::vector<char> buffer(size + 1, '\0');
        found = RegQueryValueEx(key, name.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
                ERROR_SUCCESS;
        if (found)
            out = buffer.data();
    }
    RegCloseKey(key);
    return found;
}

}  // namespace pelna
