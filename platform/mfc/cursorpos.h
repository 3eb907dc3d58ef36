#pragma once
// The mouse pointer's position in screen coordinates.

#include "platform/win/types.h"
#include "platform/win/window.h"

BOOL GetCursorPos(POINT* point);
