/*
 * Runs the template command nested for a request and reports its result through a pointer in the
 * request's bag, while the return value only says that the request was taken.
 */
#include "framework/controllers/templateapplycontroller.h"

#include <memory>

#include "framework/commands/templaterequest.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::TEMPLATE_APPLY;
}  // namespace

int TemplateApplyController::OnCommand(unsigned id, void* extra)
{
    return id == TEMPLATE_APPLY && onTemplateApply(extra) ? 1 : 0;
}

bool TemplateApplyController::onTemplateApply(void* extra)
{
    // An extra that is not a bag is refused and stays with the sender.
    if (!CommandParameter::isParameter(extra))
        return false;
    auto* bag = static_cast<CommandParameter*>(extra);
    // Fetched before the command takes over the bag, and written while the command is still alive.
    // It may be null, and it stays unwritten when no command could be created.
    bool* answer = getFirstParameter<bool>(bag, TEMPLATE_ANSWER_KEY);
    std::unique_ptr<ICommand> command(createCommandWithParameter(TEMPLATE_APPLY, bag));
    if (!command) {
        delete bag;
        return true;
    }
    const bool applied = runInProcessCommand(command.get());
    if (answer)
        *answer = applied;
    return true;
}

}  // namespace veltro
