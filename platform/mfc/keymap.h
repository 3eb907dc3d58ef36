#pragma once
// The Win32 virtual-key code of a Qt key event (0 for keys that have none here).

#include "platform/win/types.h"

class QKeyEvent;

namespace pelna::mfc {

UINT virtualKeyOf(const QKeyEvent& event);

}  // namespace pelna::mfc
