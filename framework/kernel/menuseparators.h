#pragma once
#include <initializer_list>

#include "platform/win/types.h"

namespace veltro {

// Tidies a popup after commands were taken out of it: a separator right
// after another one goes, and so does one at the end; one at the start stays.
void tidyMenuSeparators(HMENU menu);

// Takes the commands of these ids out of a popup; an id it does not hold is passed over.
void removeMenuCommands(HMENU popup, std::initializer_list<UINT> ids);

}  // namespace veltro
