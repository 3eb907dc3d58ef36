/*
 * Reads text values below HKEY_LOCAL_MACHINE and builds the product's key from one of them; a
 * failed read and an empty value look alike to the caller.
 */
#include "core/rules/productregistry.h"

#include <cstdlib>

#include "core/runtime/coremain.h"
#include "core/runtime/cregistrykey.h"

namespace brisco {

const char* const PRODUCT_ROOT_KEY = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト";

std::string readRegistryText(const std::string& keyPath, const std::string& name)
{
    try {
        CRegistryKey key(HKEY_LOCAL_MACHINE, keyPath.c_str(), KEY_READ);
        const char* text = nullptr;
        if (!key.QueryValue(name.c_str(), &text))
            return {};
        std::string value = text;
        std::free(const_cast<char*>(text));
        return value;
    } catch (...) {
        return {};
    }
}

std::string productRegistryKey()
{
    const std::string subKey = readRegistryText(PRODUCT_ROOT_KEY, std::to_string(CoreMain::getActiveProductID()));
    if (subKey.empty())
        return {};
    // With a sub-key "Abc" the result ends in "\Abc". The parentheses make a std::string first, as
    // two C strings cannot be added.
    return PRODUCT_ROOT_KEY + ("\\" + subKey);
}

}  // namespace brisco
