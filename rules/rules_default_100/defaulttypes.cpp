/*
 * Gives the module its tree searches, its text comparison and a common way to run registration
 * commands. Searches go through walkSubtree, whose callback decides after each node whether to go
 * on. Both command functions differ only in the command id and the parameters they fill in;
 * runCommand creates the command, runs it and fetches the new object's id.
 */
#include "rules/rules_default_100/defaulttypes.h"

#include <functional>
#include <list>
#include <memory>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "platform/text/cp932.h"

namespace rules_default_100 {

namespace {

// The command is created before `target` is tested, so a missing command raises the exception even
// for a null target. `fill` runs inside the try block: whatever it throws becomes false, and the
// command is not run. Exceptions from running the command itself are passed on to the caller.
bool runCommand(unsigned commandId, brisco::IPelna* target,
                const std::function<void(veltro::CommandParameter&)>& fill, unsigned& newId)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(commandId));
    if (!command)
        throw brisco::PelnaCoreException();
    // A folder made and taken back again by its command has no object left.
    if (!target)
        return false;
    try {
        auto* parameter = new veltro::CommandParameter(command->getType());
        command->setParameter(parameter);
        parameter->setTarget(target);
        fill(*parameter);
    } catch (...) {
        return false;
    }
    utils->inProcessCommand(command.get());
    // The id is reached through the command's parameter, so it is copied out while `command` is
    // still alive. True means that the command was run; callers that need the object must look at
    // `newId`, set beforehand to a value such as 0.
    std::list<void*>* created = command->getParameter()->getParameter("ObjectID");
    if (created && !created->empty() && created->front())
        newId = *static_cast<unsigned*>(created->front());
    return true;
}

}  // namespace

brisco::HierarchyManager& hierarchy()
{
    return *brisco::fetchActiveManager<brisco::HierarchyManager>(1);
}

namespace {

// Parents are visited before their children: for a root with A, which holds A1, and B, the order
// is root, A, A1, B. A false from `visit` is passed up through every level, so it ends the whole
// walk and not just one branch.
bool visitAll(brisco::TreeNode* node, const std::function<bool(brisco::TreeNode*)>& visit)
{
    if (!visit(node))
        return false;
    for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (!visitAll(child, visit))
            return false;
    }
    return true;
}

}  // namespace

void walkSubtree(brisco::TreeNode* start, const std::function<bool(brisco::TreeNode*)>& visit)
{
    // visitAll hands its node to `visit` untested, so a null start, as with an empty tree, is
    // stopped here.
    if (start)
        visitAll(start, visit);
}

brisco::TreeNode* firstNodeOfType(unsigned typeId)
{
    brisco::TreeNode* found = nullptr;
    walkSubtree(hierarchy().getRoot(), [&](brisco::TreeNode* node) {
        if (node->getReference() && node->getReference()->getType().pelnaID == typeId)
            found = node;
        // Ends the walk once a match is set; otherwise later matches would replace the first.
        return found == nullptr;
    });
    return found;
}

bool sameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

bool runUserFolderCommand(brisco::IPelna* target, const std::string& name, unsigned& newId)
{
    // The name is passed as a copy on the heap, so the parameter doesn't point at the caller's
    // string.
    return runCommand(
        USER_FOLDER_COMMAND, target,
        [&](veltro::CommandParameter& p) { p.setParameter("Rename", new std::string(name), nullptr); }, newId);
}

bool runFileRegisterCommand(brisco::IPelna* target, const std::string& path, unsigned& newId)
{
    return runCommand(
        FILE_REGISTER_COMMAND, target,
        [&](veltro::CommandParameter& p) {
            p.setParameter("Path", new std::string(path), nullptr);
            // Skips the extension check of the application master.
            p.setParameter("ReadImage", new bool(true), nullptr);
        },
        newId);
}

}  // namespace rules_default_100
