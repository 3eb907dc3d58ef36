#include "framework/kernel/productkey.h"

#include "platform/win/error.h"
#include "platform/win/registry.h"

namespace veltro {

namespace {

// Closes the key on every road.
class OpenKey {
public:
    explicit OpenKey(const std::string& path)
    {
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~OpenKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    std::string text(const std::string& name) const
    {
        if (!m_key)
            return {};
        char buffer[260] = {};
        DWORD size = sizeof buffer - 1;
        DWORD type = 0;
        if (RegQueryValueEx(m_key, name.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size) != ERROR_SUCCESS)
            return {};
        if (type != REG_SZ)
            return {};
        buffer[sizeof buffer - 1] = 0;
        return buffer;
    }

private:
    HKEY m_key = nullptr;
};

}  // namespace

std::string getProductKeyPath(unsigned productId)
{
    const std::string subKey = OpenKey(PRODUCT_BASE_KEY).text(std::to_string(productId));
    if (subKey.empty())
        return {};
    return std::string(PRODUCT_BASE_KEY) + "\\" + subKey;
}

std::string readMachineText(const std::string& keyPath, const std::string& valueName)
{
    return OpenKey(keyPath).text(valueName);
}

}  // namespace veltro
