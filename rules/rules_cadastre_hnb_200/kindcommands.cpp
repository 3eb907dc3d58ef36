#include "rules/rules_cadastre_hnb_200/kindcommands.h"

#include <memory>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"

namespace rules_cadastre_hnb_200 {

namespace {

// The commands this module is running in process, innermost last. A command nested in another
// hands its undo records to the one it runs in, so that they are undone before that one's own:
// a relation made while a folder is registered goes before the folder does. The operators run
// on the user-interface thread only.
std::vector<veltro::ICommand*>& runningInProcess()
{
    static std::vector<veltro::ICommand*> running;
    return running;
}

struct InProcessScope {
    explicit InProcessScope(veltro::ICommand* command) { runningInProcess().push_back(command); }
    ~InProcessScope() { runningInProcess().pop_back(); }
    InProcessScope(const InProcessScope&) = delete;
    InProcessScope& operator=(const InProcessScope&) = delete;
};

}  // namespace

veltro::CommandParameter* newBag(unsigned commandId, brisco::IPelna* target)
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
    if (target)
        bag->setTarget(new unsigned(target->getID()));
    return bag;
}

bool runInProcess(unsigned commandId, veltro::CommandParameter* bag,
                  const std::function<void(veltro::CommandParameter&)>& after)
{
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(commandId, bag));
    if (!command)
        return false;
    owned.release();
    bool done = false;
    {
        InProcessScope scope(command.get());
        done = veltro::runInProcessCommand(command.get());
    }
    veltro::ICommand* outer =
        runningInProcess().empty() ? veltro::CommandState::getInstance().getRunning() : runningInProcess().back();
    if (done && outer && outer != command.get())
        command->releaseMement(*outer);
    if (after)
        after(*bag);
    return done;
}

bool relateInProcess(brisco::IPelna* target, brisco::IPelna* object)
{
    veltro::CommandParameter* bag = newBag(RELATE_FILE_COMMAND, target);
    bag->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
    return runInProcess(RELATE_FILE_COMMAND, bag);
}

}  // namespace rules_cadastre_hnb_200
