#pragma once
// The wait cursor for the lifetime of the object.

#include "platform/mfc/waitcursor.h"

namespace Label {

class WaitCursor {
public:
    WaitCursor() { pelna::mfc::beginWaitCursor(); }
    ~WaitCursor() { pelna::mfc::endWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace Label
