#pragma once
// The framework library's own module and its texts.

#include <string>

#include "platform/win/types.h"

namespace veltro {

HINSTANCE frameworkModule();
// String `id` of the framework library; empty when it has none.
std::string loadFrameworkString(unsigned id);
// The name a new object of the type bears until it is named: "新規" and the type's name.
std::string newObjectName(const std::string& typeName);
// A message box owned by the main window, answered by the installed answerer.
int frameworkMessageBox(const std::string& text, UINT type);

}  // namespace veltro
