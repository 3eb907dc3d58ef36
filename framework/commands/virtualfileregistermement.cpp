#include "framework/commands/virtualfileregistermement.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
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
    auto* objects = getManagerAs<brisco::ObjectManager>();
    std::unique_ptr<ICommand> command(utils->createCommand(VIRTUAL_FILE_REGISTER));
    if (!command)
        return false;
    setForTry("Target", new unsigned(m_parentId));
    setForTry("ObjectID", new unsigned(m_objectId));
    setForTry("insertID", new unsigned(m_nextId));
    if (!m_name.empty())
        setForTry("Rename", new std::string(m_name));
    // As the undo of a real file's removal: the guideline's follow-ups take back what the removal
    // changed by its own records, not derived anew.
    setForTry("Restore", new bool(true));
    // A refused registration leaves the record for the next undo.
    return tryWithParameter(*command, [&] {
        utils->inProcessCommand(command.get());
        return objects->getIPelna(m_objectId) != nullptr;
    });
}

}  // namespace veltro
