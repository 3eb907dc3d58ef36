#pragma once
// The browser's dialog templates share their font and their row of buttons.

#include <vector>

#include "platform/mfc/dialogtemplate.h"

namespace gtcore {

// A dialog in 9-point "ＭＳ Ｐゴシック" of `cx` × `cy` dialog units.
pelna::DialogTemplate dialogTemplate(const char* caption, short cx, short cy, DWORD style,
                                     std::vector<pelna::DialogItemTemplate> items);
// OK (the default button), Cancel and Help, 48 × 14 units each, from `x` along `y`.
std::vector<pelna::DialogItemTemplate> okCancelHelp(short x, short y, const char* ok = "ＯＫ");

}  // namespace gtcore
