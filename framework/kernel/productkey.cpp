/*
 * Finds a product's key path by reading its subkey name from the base key, and reads text values
 * below the machine root.
 */
#include "framework/kernel/productkey.h"

#include "platform/win/error.h"
#include "platform/win/registry.h"

namespace veltro {

std::string getProductKeyPath(unsigned productId)
{
    std::string subKey;
    // An empty name counts as missing, or the path would end in a bare backslash.
    if (!pelna::readRegistryText(HKEY_LOCAL_MACHINE, PRODUCT_BASE_KEY, std::to_string(productId), subKey) || subKey.empty())
        return {};
    return PRODUCT_BASE_KEY + ("\\" + subKey);
}

std::string readMachineText(const std::string& keyPath, const std::string& valueName)
{
    std::string value;
    pelna::readRegistryText(HKEY_LOCAL_MACHINE, keyPath, valueName, value);
    return value;
}

}  // namespace veltro
