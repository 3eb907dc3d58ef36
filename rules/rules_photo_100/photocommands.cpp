/*
 * Runs framework commands in process to register a file or to relate two objects, and searches the
 * object tree for objects that already exist. Both command functions get their command from one
 * helper, which looks the utilities up anew on each call, and pass their inputs through a
 * CommandParameter. The ids that registerFile and findRegisteredFile hand out are the kind that
 * relateFiles expects for both of its ends.
 */
#include "rules/rules_photo_100/photocommands.h"

#include <memory>

#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_photo_100/photoxml.h"

namespace rules_photo_100 {

namespace {

constexpr unsigned FILE_REGISTER_COMMAND = 24682;
constexpr unsigned RELATE_COMMAND = 32772;

// Fills utils before it creates the command, so that the caller runs the command with the
// utilities that made it. A null command ends in the exception, which lets callers use the result
// unchecked.
std::unique_ptr<veltro::ICommand> commandOf(veltro::CommandUtils*& utils, unsigned id)
{
    utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(id));
    if (!command)
        throw brisco::PelnaCoreException();
    return command;
}

}  // namespace

bool registerFile(brisco::IPelna* folder, const std::string& path, unsigned& id)
{
    veltro::CommandUtils* utils = nullptr;
    std::unique_ptr<veltro::ICommand> command = commandOf(utils, FILE_REGISTER_COMMAND);
    auto* parameter = new veltro::CommandParameter(command->getType());
    command->setParameter(parameter);
    parameter->setTarget(folder);
    parameter->setParameter("Path", new std::string(path), nullptr);
    parameter->setParameter("ReadImage", new bool(true), nullptr);
    utils->inProcessCommand(command.get());
    std::list<void*>* created = command->getParameter()->getParameter("ObjectID");
    // A missing list, an empty one and a null first entry all count as no object made; id then
    // keeps its old value. The list is reached through the command's parameter, so the id is
    // copied out while the command still lives.
    if (!created || created->empty() || !created->front())
        return false;
    id = *static_cast<unsigned*>(created->front());
    return true;
}

bool relateFiles(unsigned photoId, unsigned drawingId)
{
    veltro::CommandUtils* utils = nullptr;
    std::unique_ptr<veltro::ICommand> command = commandOf(utils, RELATE_COMMAND);
    auto* parameter = new veltro::CommandParameter(command->getType());
    command->setParameter(parameter);
    // The photo is the target and the drawing travels as "ObjectID"; the two ids are not
    // interchangeable.
    parameter->setTarget(new unsigned(photoId));
    parameter->setParameter("ObjectID", new unsigned(drawingId), nullptr);
    return utils->inProcessCommand(command.get());
}

bool findRegisteredFile(brisco::IPelna* folder, const std::string& path, unsigned& id)
{
    if (!folder || !folder->getTreeMainRef())
        return false;
    brisco::NodeIterator walk(folder->getTreeMainRef(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        // Folders and other objects without a real file are skipped before the cast to
        // PelnaRealFile below.
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string file =
            dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
        if (photoxml::sameName(file, path)) {
            id = object->getID();
            return true;
        }
    }
    return false;
}

brisco::IPelna* firstOfType(unsigned pelnaId)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    // Declared before the walk that points to it, so the filter outlives the walk.
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

}  // namespace rules_photo_100
