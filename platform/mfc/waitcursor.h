#pragma once
// The wait cursor shown while a long action runs (nested begin/end pairs).

namespace pelna::mfc {

void beginWaitCursor();
void endWaitCursor();

}  // namespace pelna::mfc
