#include "framework/kernel/waitcursor.h"

#include "platform/mfc/waitcursor.h"

namespace veltro {

WaitCursor::WaitCursor()
{
    pelna::mfc::beginWaitCursor();
}

WaitCursor::~WaitCursor()
{
    pelna::mfc::endWaitCursor();
}

}  // namespace veltro
