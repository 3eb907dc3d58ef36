#pragma once
// Looks up an export of a loaded library as a function of the expected type.

#include "platform/win/module.h"

namespace brisco {

template <class Function>
Function lookupExport(HMODULE module, const char* name)
{
    // Through void(*)(): the one function-pointer cast that every signature converts from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace brisco
