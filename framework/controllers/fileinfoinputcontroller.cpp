#include "framework/controllers/fileinfoinputcontroller.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"

namespace veltro {

namespace {

constexpr unsigned INFO_OF_OBJECT = 32842;
constexpr unsigned INFO_OF_SECTION = 32843;
constexpr unsigned INFO_OF_ALL = 32844;

}  // namespace

int FileInfoInputController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case INFO_OF_OBJECT: return onShowF(extra) ? 1 : 0;
    case INFO_OF_SECTION: return onShowS(extra) ? 1 : 0;
    case INFO_OF_ALL: return onShowA() ? 1 : 0;
    default: return 0;
    }
}

int FileInfoInputController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != INFO_OF_OBJECT)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool FileInfoInputController::onShowF(void* parameter)
{
    // A menu command carries no bag, so there is no object to refresh.
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    processCommandWithParameter(INFO_OF_OBJECT, bag);
    return true;
}

bool FileInfoInputController::onShowS(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    inProcessCommandWithParameter(INFO_OF_SECTION, bag);
    return true;
}

bool FileInfoInputController::onShowA()
{
    inProcessCommandWithParameter(INFO_OF_ALL, new CommandParameter({getProductID(), INFO_OF_ALL, 0}));
    return true;
}

}  // namespace veltro
