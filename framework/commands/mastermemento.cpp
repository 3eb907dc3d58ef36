#include "framework/commands/mastermemento.h"

#include <memory>

#include "core/masters/imaster.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::MASTER_UPDATE;
using frameworkids::SCHEMA_MASTER;
using frameworkids::TEMPLATE_MASTER;

// Lends `bag` to `command` for one run: afterwards the bag names its own command again and the
// temporary command cannot free it.
class LentParameter {
public:
    LentParameter(ICommand& command, CommandParameter* bag)
        : m_command(command), m_bag(bag), m_owner(bag->getCommand()), m_type(bag->getType())
    {
        m_command.setParameter(m_bag);
    }
    ~LentParameter()
    {
        m_command.setParameter(nullptr);
        m_bag->bindCommand(m_owner, m_type);
    }
    LentParameter(const LentParameter&) = delete;
    LentParameter& operator=(const LentParameter&) = delete;

private:
    ICommand& m_command;
    CommandParameter* m_bag;
    ICommand* m_owner;
    COMMAND_TYPE m_type;
};

template <typename T>
void putCopy(CommandParameter* bag, const char* key, const T* value)
{
    if (value)
        bag->setParameter(key, new T(*value), nullptr);
}

}  // namespace

bool MasterInverseMemento::action()
{
    if (!m_parameter)
        return false;
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(m_inverseId));
    if (!command)
        return false;
    LentParameter lent(*command, m_parameter);
    return runInProcessCommand(command.get());
}

bool MasterUpdateMemento::action()
{
    if (!m_parameter)
        return false;
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(MASTER_UPDATE));
    if (!command)
        return false;
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    const unsigned* masterId = getFirstParameter<unsigned>(m_parameter, "MasterID");
    putCopy(bag, "MasterID", masterId);
    putCopy(bag, "MasterIndex", getFirstParameter<unsigned>(m_parameter, "MasterIndex"));
    putCopy(bag, "ElementName", getFirstParameter<std::string>(m_parameter, "ElementName"));
    bag->setParameter("ElementData", new std::string(m_previousValue), nullptr);
    if (masterId && *masterId == SCHEMA_MASTER) {
        putCopy(bag, "ScetionType", getFirstParameter<unsigned>(m_parameter, "ScetionType"));
        putCopy(bag, "SchemaVersion", getFirstParameter<std::string>(m_parameter, "SchemaVersion"));
    }
    if (masterId && (*masterId == SCHEMA_MASTER || *masterId == TEMPLATE_MASTER))
        bag->setParameter("IMaster", getFirstParameter<brisco::IMaster>(m_parameter, "IMaster"), nullptr);
    return runInProcessCommand(command.get());
}

unsigned MasterFileMemento::getMasterID()
{
    const unsigned* id = getFirstParameter<unsigned>(m_parameter, "MasterID");
    return id ? *id : 0;
}

brisco::IMaster* MasterFileMemento::getIMaster()
{
    return getFirstParameter<brisco::IMaster>(m_parameter, "IMaster");
}

bool MasterFileMemento::action()
{
    if (!m_parameter || getMasterID() != TEMPLATE_MASTER)
        return false;
    return templateAction();
}

bool MasterFileRemoveMemento::templateAction()
{
    auto* master = dynamic_cast<brisco::TemplateMaster*>(getIMaster());
    if (!master)
        return false;
    auto* templates = brisco::CoreMain::getTemplateMasterManager(brisco::CoreMain::getActiveProductID());
    // A template the manager could not let go may still be listed there.
    if (templates && templates->removeMaster(master))
        delete master;
    return true;
}

MasterFileCopyMemento::MasterFileCopyMemento(CommandParameter* bag)
    : MasterFileMemento(bag), m_removed(dynamic_cast<brisco::TemplateMaster*>(getIMaster()))
{
}

MasterFileCopyMemento::~MasterFileCopyMemento()
{
    delete m_removed;
}

bool MasterFileCopyMemento::templateAction()
{
    auto* master = dynamic_cast<brisco::TemplateMaster*>(getIMaster());
    auto* templates = brisco::CoreMain::getTemplateMasterManager(brisco::CoreMain::getActiveProductID());
    if (!master || !templates)
        return false;
    // Listed again, the template belongs to the manager.
    if (templates->appendMaster(master) && master == m_removed)
        m_removed = nullptr;
    return master->save();
}

}  // namespace veltro
