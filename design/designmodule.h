#pragma once
// The design-edition library's own module.

#include "platform/win/types.h"

namespace tarnel {

HINSTANCE designModule();

}  // namespace tarnel
