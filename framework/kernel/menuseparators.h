#pragma once
#include "platform/win/types.h"

namespace veltro {

// Tidies a popup after commands were taken out of it: a separator right
// after another one goes, and so does one at the end; one at the start stays.
void tidyMenuSeparators(HMENU menu);

}  // namespace veltro
