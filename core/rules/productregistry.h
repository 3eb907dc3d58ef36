#pragma once
// The product's key below HKEY_LOCAL_MACHINE, which the management files'
// maker block and the project file's version text are read from.

#include <string>

namespace brisco {

// "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト"
extern const char* const PRODUCT_ROOT_KEY;

// PRODUCT_ROOT_KEY + "\\" + the sub-key named by the value of the active product id; empty on failure.
std::string productRegistryKey();
// A text value of a key below HKEY_LOCAL_MACHINE; empty on any failure.
std::string readRegistryText(const std::string& keyPath, const std::string& name);

}  // namespace brisco
