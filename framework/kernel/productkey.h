#pragma once
// The product's registry key below HKEY_LOCAL_MACHINE: the base key holds,
// under the product id in decimal, the name of the product's own subkey.

#include <string>

namespace veltro {

inline constexpr const char* PRODUCT_BASE_KEY = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト";

// The path of the product key; empty when the registry does not name it.
std::string getProductKeyPath(unsigned productId);
// A text value of a key below HKEY_LOCAL_MACHINE; empty when it cannot be read.
std::string readMachineText(const std::string& keyPath, const std::string& valueName);

}  // namespace veltro
