/*
 * Turns an untyped parameter bag into one command, or a group of commands, and runs it nested in
 * the command already running. The inProcess methods unpack the bag, collect commands from the
 * create methods and hand the result to runInside, whose outcome they return. The create methods
 * report failure as null, which made turns into an exception where a step is required. A null bag
 * or a missing "Target" also ends in an exception, while objects that cannot be found mostly give
 * false.
 */
#include "design/designcommandfunction.h"

#include <list>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/targetcommand.h"
#include "framework/commands/xmlupdatereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"

namespace tarnel {

using namespace brisco;
using veltro::CommandParameter;
using veltro::ICommand;
using veltro::MacroCommand;

namespace {

constexpr unsigned FILE_REMOVE = 24684;
constexpr unsigned USER_FOLDER_REMOVE = 24688;
constexpr unsigned XML_UPDATE = 32771;
constexpr unsigned RELATE = 32772;
constexpr unsigned UNRELATE = 32773;
constexpr unsigned IMAGE_NAME_UPDATE = 32822;
constexpr unsigned RENAME = 32835;
constexpr unsigned FILE_INFO_INPUT = 32842;
constexpr unsigned ELEMENT_CHECK = 32847;
constexpr unsigned REGULATION_FOLDER_REGISTER = 32872;

// The cast from void* is unchecked, so the caller must really pass a CommandParameter*. Null
// raises PelnaCoreException instead of giving false.
CommandParameter* bagOf(void* parameter)
{
    if (!parameter)
        throw PelnaCoreException();
    return static_cast<CommandParameter*>(parameter);
}

// Stops the building of a group as soon as a required step could not be made. The exception leaves
// before runInside, so a group with that step missing is not run.
ICommand* made(ICommand* command)
{
    if (!command)
        throw PelnaCoreException();
    return command;
}

// Runs the command nested: its undo records go to the command executing now, as every nested
// update's do.
bool runInside(std::unique_ptr<ICommand> command)
{
    // The unique_ptr keeps ownership during the run and deletes the command once the call is over.
    return veltro::getManagerAs<veltro::CommandUtils>()->runNested(command.get());
}

// The id of a group may equal that of a command inside it: XML_UPDATE, RELATE, UNRELATE and RENAME
// each serve as both.
std::unique_ptr<MacroCommand> group(unsigned id)
{
    std::unique_ptr<MacroCommand> macro(veltro::createMacroCommandWithParameter(id, true));
    if (!macro)
        throw PelnaCoreException();
    return macro;
}

ICommand* targetCommand(unsigned id, unsigned objectId)
{
    return veltro::createTargetCommand(id, objectId).release();
}

// Reads only the first "Target" entry. The callers need no test of their own, because a missing
// entry throws.
unsigned firstTarget(CommandParameter* bag)
{
    const unsigned* target = veltro::getFirstParameter<unsigned>(bag, "Target");
    if (!target)
        throw PelnaCoreException();
    return *target;
}

}  // namespace

// Groups the XML update, the file information input and, if the receiver class asks for it, the
// element check, in that order. The first command is made with the caller's bag; the other two are
// made for the target id alone.
bool DesignCommandFunction::inProcess_updateXmlData(void* parameter)
{
    CommandParameter* bag = bagOf(parameter);
    const unsigned target = firstTarget(bag);
    const std::string* element = veltro::getFirstParameter<std::string>(bag, "ElementName");
    // "ElementName" is optional here; without it the check command receives an empty string.
    const std::string elementName = element ? *element : std::string();
    std::unique_ptr<MacroCommand> macro = group(XML_UPDATE);
    macro->appendCommand(made(veltro::createCommandWithParameter(XML_UPDATE, bag)));
    macro->appendCommand(made(targetCommand(FILE_INFO_INPUT, target)));
    if (isDataCheckElement()) {
        ICommand* check = made(targetCommand(ELEMENT_CHECK, target));
        check->getParameter()->setParameter("ElementName", new std::string(elementName), nullptr);
        macro->appendCommand(check);
    }
    return runInside(std::move(macro));
}

bool DesignCommandFunction::isDataCheckElement()
{
    return veltro::XMLUpdateReciver::isDataCheckElement();
}

// Shared body of relating and unrelating. Target 5 with "ObjectID" 8 and 9 gives a command for 5
// and 8, one for 5 and 9, and then the image name updates, so the names are refreshed after the
// relations have changed.
bool DesignCommandFunction::pairUpdate(void* parameter, unsigned groupId, bool relate)
{
    CommandParameter* bag = bagOf(parameter);
    const unsigned target = firstTarget(bag);
    std::unique_ptr<MacroCommand> macro = group(groupId);
    // Without an "ObjectID" list no pair command is added, and the group still runs.
    std::list<void*>* ids = bag->getParameter("ObjectID");
    if (ids) {
        for (void* id : *ids) {
            const unsigned other = *static_cast<unsigned*>(id);
            macro->appendCommand(made(relate ? createRelateCommand(target, other) : createUnrelateCommand(target, other)));
        }
    }
    // Only the first id starts the walk below. Zero stands for no id, so a missing list, an empty
    // list and a first id of 0 all skip the name updates.
    const unsigned first = ids && !ids->empty() ? *static_cast<unsigned*>(ids->front()) : 0;
    if (first) {
        IPelna* object = veltro::getManagerAs<ObjectManager>()->getIPelna(first);
        if (object && object->getTreeMainRef()) {
            // The filter takes its type id from the first object, and the walk starts at that
            // object's main node; each node it returns adds one name update.
            PelnaIDFilter sameType(object->getType().pelnaID, true);
            NodeIterator walk(object->getTreeMainRef(), false, &sameType);
            for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
                macro->appendCommand(made(createImageNameUpdateCommand(node->getReference()->getID())));
        }
    }
    return runInside(std::move(macro));
}

bool DesignCommandFunction::inProcess_relateFile(void* parameter)
{
    return pairUpdate(parameter, RELATE, true);
}

bool DesignCommandFunction::inProcess_unrelateFile(void* parameter)
{
    return pairUpdate(parameter, UNRELATE, false);
}

bool DesignCommandFunction::inProcess_registFolder(void* parameter)
{
    CommandParameter* bag = bagOf(parameter);
    return runInside(std::unique_ptr<ICommand>(made(veltro::createCommandWithParameter(REGULATION_FOLDER_REGISTER, bag))));
}

bool DesignCommandFunction::inProcess_removeFile(void* parameter)
{
    CommandParameter* bag = bagOf(parameter);
    return runInside(std::unique_ptr<ICommand>(made(veltro::createCommandWithParameter(FILE_REMOVE, bag))));
}

// Removes a childless folder with a single command, and a filled one with a named group that lists
// the contents before the folder itself. An unknown object or one without a main tree node gives
// false.
bool DesignCommandFunction::inProcess_removeUserFolder(void* parameter)
{
    CommandParameter* bag = bagOf(parameter);
    IPelna* folder = veltro::getManagerAs<ObjectManager>()->getIPelna(firstTarget(bag));
    TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    if (!node)
        return false;
    // With a null group the new command comes back to this method, which owns it through the
    // unique_ptr. A node whose role has no remove command gives null and therefore throws here.
    if (!node->getFirstChild())
        return runInside(std::unique_ptr<ICommand>(made(createRemoveCommand(node, nullptr))));
    std::unique_ptr<MacroCommand> macro = group(USER_FOLDER_REMOVE);
    veltro::setCommandName(macro.get(), "pelnaui.so", USER_FOLDER_REMOVE);
    // Starts at the first child, not at the folder, because the recursion also takes in the
    // siblings of the node it is given.
    appendRemoveCommand(node->getFirstChild(), macro.get());
    createRemoveCommand(node, macro.get());
    return runInside(std::move(macro));
}

bool DesignCommandFunction::inProcess_renameUpdate(void* parameter)
{
    CommandParameter* bag = bagOf(parameter);
    auto* objects = veltro::getManagerAs<ObjectManager>();
    auto* windows = veltro::getManagerAs<veltro::WindowManager>();
    veltro::getManagerAs<veltro::CommandUtils>();
    // A dynamic_cast of null gives null, so the one test of rows covers a missing observer, a
    // missing subject and either being of another class.
    auto* tree = dynamic_cast<veltro::TreeObserver*>(windows->getMainTreeObserver());
    auto* rows = tree ? dynamic_cast<veltro::TreeSubject*>(tree->getSubject()) : nullptr;
    if (!rows)
        return false;
    IPelna* object = objects->getIPelna(firstTarget(bag));
    const std::string* rename = veltro::getFirstParameter<std::string>(bag, "Rename");
    if (!object || !rename)
        return false;
    // The rows are copied, so the loop works on the list as it stood before any rename runs.
    const veltro::TreeItemList items = rows->getItemList();
    std::unique_ptr<MacroCommand> macro = group(RENAME);
    for (const veltro::TreeItemEntry& entry : items) {
        // Rows are matched by object id, so an object shown in three rows gets three commands,
        // each with its own tree item. If no row matches, the group runs empty.
        if (entry.second && entry.second->getReference() && entry.second->getReference()->getID() == object->getID())
            macro->appendCommand(made(createRenameCommand(object->getID(), entry.first, *rename)));
    }
    return runInside(std::move(macro));
}

// The command needs the tree item as well as the object id, since one object can have several
// rows. Both values are put in as fresh heap copies, independent of the caller's variables.
ICommand* DesignCommandFunction::createRenameCommand(unsigned id, HTREEITEM item, std::string newName)
{
    ICommand* command = targetCommand(RENAME, id);
    if (!command)
        return nullptr;
    command->getParameter()->setParameter("Rename", new std::string(std::move(newName)), nullptr);
    command->getParameter()->setParameter("TREEITEM", new HTREEITEM(item), nullptr);
    return command;
}

// The sender becomes the command's target and the receiver its "ObjectID"; null comes back when
// the command cannot be made.
ICommand* DesignCommandFunction::createRelateCommand(unsigned sender, unsigned receiver)
{
    ICommand* command = targetCommand(RELATE, sender);
    if (command)
        command->getParameter()->setParameter("ObjectID", new unsigned(receiver), nullptr);
    return command;
}

ICommand* DesignCommandFunction::createUnrelateCommand(unsigned sender, unsigned receiver)
{
    ICommand* command = targetCommand(UNRELATE, sender);
    if (command)
        command->getParameter()->setParameter("ObjectID", new unsigned(receiver), nullptr);
    return command;
}

ICommand* DesignCommandFunction::createImageNameUpdateCommand(unsigned id)
{
    return targetCommand(IMAGE_NAME_UPDATE, id);
}

// Picks the command by the role of the node's object and returns null for other roles, for a node
// without an object and for any exception. With a group the command is appended to it; without one
// the caller has to take ownership.
ICommand* DesignCommandFunction::createRemoveCommand(TreeNode* node, MacroCommand* group)
{
    try {
        IPelna* object = node->getReference();
        unsigned id = 0;
        // The folder roles are tested first, so an object that also had the real-file role would
        // still get the folder command.
        if (object && (object->hasRole(ROLE_USERFOLDER) || object->hasRole(ROLE_REGULATIONFOLDER)))
            id = USER_FOLDER_REMOVE;
        else if (object && object->hasRole(ROLE_REALFILE))
            id = FILE_REMOVE;
        if (!id)
            return nullptr;
        ICommand* command = targetCommand(id, object->getID());
        return group && command ? group->appendCommand(command) : command;
    } catch (...) {
        return nullptr;
    }
}

// Appends commands for the node's descendants, then for its later siblings and what lies below
// them, and for the node itself last. If A holds a1 and a2 and B follows A, a call with A gives
// a2, a1, B, A, so contents always precede their folder. A node for which createRemoveCommand
// gives null adds nothing, but its descendants are still visited.
void DesignCommandFunction::appendRemoveCommand(TreeNode* node, MacroCommand* group)
{
    if (!node)
        return;
    appendRemoveCommand(node->getFirstChild(), group);
    appendRemoveCommand(node->getNextSibling(), group);
    createRemoveCommand(node, group);
}

}  // namespace tarnel
