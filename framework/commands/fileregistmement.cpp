/*
 * Keeps what is needed to bring a removed file back: its path, its own id, the ids of its folder
 * and next sibling, and a flag for a sub-folder before it. These are taken while the object is
 * still in the tree, and keepPlace() can take the place again later. action() hands them to a
 * registration command marked as a restore, finds the object by its old id and, unless its name is
 * a serial one, runs name updates for what follows it.
 */
#include "framework/commands/fileregistmement.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/placeofobject.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {
using frameworkids::FILE_REGISTER;
using frameworkids::IMAGE_NAME_UPDATE;
}  // namespace

FileRegistMement::FileRegistMement(IPelna* object)
{
    initSetting(object);
}

void FileRegistMement::initSetting(IPelna* object)
{
    // With no object the ids stay 0 and the path empty.
    if (!object)
        return;
    m_objectId = object->getID();
    m_parentId = placeOf(object).parentId;
    keepPlace(object);
    if (object->hasRole(ROLE_REALFILE))
        m_path = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

void FileRegistMement::keepPlace(IPelna* object)
{
    m_nextId = placeOf(object).nextId;
    m_afterFolder = false;
    TreeNode* node = object->getTreeMainRef();
    // Goes back through the earlier siblings, not just the nearest, and stops at the first folder
    // found.
    for (TreeNode* before = node ? node->getPreviousSibling() : nullptr; before && !m_afterFolder;
         before = before->getPreviousSibling())
        m_afterFolder = before->getReference() && before->getReference()->hasRole(ROLE_FOLDER);
}

unsigned FileRegistMement::setNextID(unsigned id)
{
    const unsigned previous = m_nextId;
    m_nextId = id;
    return previous;
}

bool FileRegistMement::action()
{
    auto* utils = getManagerAs<CommandUtils>();
    auto* objects = getManagerAs<ObjectManager>();
    std::unique_ptr<ICommand> command(utils->createCommand(FILE_REGISTER));
    if (!command)
        throw PelnaCoreException();
    setForTry("Target", new unsigned(m_parentId));
    setForTry("Path", new std::string(m_path));
    setForTry("ObjectID", new unsigned(m_objectId));
    setForTry("insertID", new unsigned(m_nextId));
    // For a folder holding sub-folder S and then file A, removing A leaves next id 0 and the flag
    // true, so A goes back last. Had A stood alone, the flag would be false; had a file followed
    // it, that file's id would give the place.
    setForTry("insertLast", new bool(m_nextId == 0 && m_afterFolder));
    setForTry("Restore", new bool(true));
    // The command's success is not enough: the object must also be found under its old id.
    const bool back = tryWithParameter(*command, [&] {
        return utils->inProcessCommand(command.get()) && objects->getIPelna(m_objectId) != nullptr;
    });
    if (!back)
        return false;

    IPelna* object = objects->getIPelna(m_objectId);
    if (!object)
        return false;
    if (object->hasRole(ROLE_XMLDATA)) {
        const DeliveryNameElement element = deliveryNameElement(dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)));
        if (!element.readable)
            return false;
        // For a serial name the followers are left alone, since the removal's own records give
        // their names back.
        if (element.serial)
            return true;
    }
    return m_nextId == 0 || updateFollowingNames(object);
}

bool FileRegistMement::updateFollowingNames(IPelna* object)
{
    auto* objects = getManagerAs<ObjectManager>();
    IPelna* next = objects->getIPelna(m_nextId);
    // Nothing follows that is named after the file's place.
    if (!next || !next->getTreeMainRef())
        return true;
    auto* utils = getManagerAs<CommandUtils>();
    std::unique_ptr<MacroCommand> macro(utils->createMacroCommand(IMAGE_NAME_UPDATE, true));
    if (!macro)
        return false;
    macro->setParameter(new CommandParameter(macro->getType()));
    // A target for which no command can be made is left out without failing the rest.
    auto append = [&macro](IPelna* target) {
        if (std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, target->getID()))
            macro->appendCommand(update.release());
    };
    PelnaIDFilter sameType(object->getType().pelnaID, true);
    NodeIterator nodes(next->getTreeMainRef(), false, &sameType);
    for (TreeNode* node = nodes.getNext(); node; node = nodes.getNext()) {
        IPelna* follower = node->getReference();
        if (follower->hasRole(ROLE_XMLDATA))
            append(follower);
        if (!follower->hasRole(ROLE_RELATE))
            continue;
        // Objects related to a follower are renewed too, unless they are locked or have no XML
        // data.
        for (IPelna* related : dynamic_cast<PelnaRelate&>(follower->getRole(ROLE_RELATE)).getRelateList()) {
            if (!related->isLock() && related->hasRole(ROLE_XMLDATA))
                append(related);
        }
    }
    return utils->inProcessCommand(macro.get());
}

}  // namespace veltro
