#pragma once
// The framework library's own module and its texts.

#include <string>

#include "platform/win/types.h"

namespace veltro {

HINSTANCE frameworkModule();
// String `id` of the framework library; empty when it has none.
std::string loadFrameworkString(unsigned id);
// A message box owned by the main window, answered by the installed answerer.
int frameworkMessageBox(const std::string& text, UINT type);

}  // namespace veltro
