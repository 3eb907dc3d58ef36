#include "framework/commands/virtualfileregistermement.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "framework/commands/placeofobject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::VIRTUAL_FILE_REGISTER;
}

VirtualFileRegisterMement::VirtualFileRegisterMement(brisco::IPelna* object)
{
    initSetting(object);
}

void VirtualFileRegisterMement::initSetting(brisco::IPelna* object)
{
    if (!object)
        return;
    m_objectId = object->getID();
    const PlaceOfObject place = placeOf(object);
    m_parentId = place.parentId;
    m_nextId = place.nextId;
    m_name = object->getName();
}

unsigned VirtualFileRegisterMement::setNextID(unsigned id)
{
    const unsigned previous = m_nextId;
    m_nextId = id;
    return previous;
}

bool VirtualFileRegisterMement::action()
{
    auto* utils = getManagerAs<CommandUtils>();
    std::unique_ptr<ICommand> command(utils->createCommand(VIRTUAL_FILE_REGISTER));
    if (!command)
        return false;
    CommandParameter* bag = releaseParameter();
    command->setParameter(bag);
    bag->setTarget(new unsigned(m_parentId));
    bag->setParameter("ObjectID", new unsigned(m_objectId), nullptr);
    bag->setParameter("insertID", new unsigned(m_nextId), nullptr);
    if (!m_name.empty())
        bag->setParameter("Rename", new std::string(m_name), nullptr);
    utils->inProcessCommand(command.get());
    return true;
}

}  // namespace veltro
