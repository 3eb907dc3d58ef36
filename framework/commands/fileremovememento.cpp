#include "framework/commands/fileremovememento.h"

#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::FILE_REMOVE;
}

bool FileRemoveMemento::action()
{
    if (m_objectId == 0)
        return false;
    std::unique_ptr<ICommand> command = createTargetCommand(FILE_REMOVE, m_objectId);
    if (!command)
        return false;
    // The guideline's follow-up of this removal is told that it undoes a registration: what the
    // registration changed comes back by its own records, not derived anew.
    command->getParameter()->setParameter("Restore", new bool(true), nullptr);
    return runInProcessCommand(command.get());
}

}  // namespace veltro
