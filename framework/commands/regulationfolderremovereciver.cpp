/*
 * Turns the removal of a subtree into a flat macro of single removals, runs it nested and gathers
 * the removed ids in its own bag. Objects without a removal command are noted while they are still
 * in the tree and set aside once their nodes are gone. On undo the folders and files return first,
 * and KeptObjectsMement then puts those objects between them. While doing so it leaves a
 * KeptObjectsAside, which takes them out again when the undo itself is reversed.
 */
#include "framework/commands/regulationfolderremovereciver.h"

#include <list>
#include <memory>
#include <new>
#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/commands/placeofobject.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::FILE_REMOVE;
using frameworkids::USER_FOLDER_REMOVE;
// Serves both as the id of the macro around a subtree and as the removal command for each
// guideline folder in it.
constexpr unsigned SINGLE_FOLDER_REMOVE = 32874;

}  // namespace

bool takenOutAlready(unsigned productId, CommandParameter* bag)
{
    // Without the mark, a missing object is no expected case and is left to the caller's own
    // checks.
    if (!bag || !bag->isExistParameter(REMOVED_WITH_FOLDER))
        return false;
    std::list<void*>* targets = bag->getTarget();
    if (!targets || targets->empty() ||
        fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID)->getIPelna(*static_cast<unsigned*>(targets->front())))
        return false;
    bag->deleteTarget();
    return true;
}

void handOverRemoved(CommandParameter& from, CommandParameter& to, CommandParameter::DeleteFunc func)
{
    static constexpr const char* REMOVED = "InstanceRemoveObject";
    if (std::list<void*>* ids = from.getParameter(REMOVED)) {
        // Emptied before the key goes: a delete function of `from` that knows the key frees none.
        const std::list<void*> moved = std::move(*ids);
        // A moved-from list is valid but not guaranteed to be empty, so it is cleared explicitly.
        ids->clear();
        from.deleteParameter(REMOVED);
        for (void* id : moved)
            to.setParameter(REMOVED, id, func);
    }
    // The target's id is copied because `from` keeps its own. With 7 and 8 listed and target 5,
    // `to` receives 7, 8, 5.
    if (const unsigned* target = getFirstParameter<unsigned>(&from, "Target"))
        to.setParameter(REMOVED, new unsigned(*target), func);
}

bool RegulationFolderRemoveReciver::action()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* targetId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* target = targetId ? objects->getIPelna(*targetId) : nullptr;
    TreeNode* node = target ? target->getTreeMainRef() : nullptr;
    if (!node)
        return false;
    // Recorded first, so that it is replayed last: after the folders and files it stood among.
    auto kept = std::make_unique<KeptObjectsMement>(node);
    KeptObjectsMement* keptRecord = nullptr;
    if (!kept->empty()) {
        // The record changes owner only when appendMement succeeds; until then the unique_ptr
        // frees it on the way out. Afterwards keptRecord is a borrowed pointer.
        if (!getMement()->appendMement(kept.get()))
            return false;
        keptRecord = kept.release();
    }
    std::unique_ptr<ICommand> command;
    if (node->getFirstChild()) {
        std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(SINGLE_FOLDER_REMOVE, true));
        if (!macro)
            throw PelnaCoreException();
        // Descendants go in before the folder itself, so each folder is removed after what lies
        // below it. Results are ignored here: an object without a removal command simply adds
        // nothing to the macro.
        appendRemoveCommand(node->getFirstChild(), macro.get());
        createRemoveCommand(node, macro.get());
        command = std::move(macro);
    } else {
        command.reset(createRemoveCommand(node, nullptr));
    }
    if (!command)
        return false;
    // A removal that fails has been taken back, its folders put back; what no command took comes
    // back into them, and the kept record goes.
    if (!fetchManager<CommandUtils>(getProductID(), CommandUtils::MANAGER_ID)->runNested(command.get())) {
        if (keptRecord) {
            // The record is used before it is deleted, and pop() must yield this very record, so
            // nothing may be appended to the mement in between.
            keptRecord->putBack();
            delete getMement()->pop();
        }
        return false;
    }
    // The bag has been in a transaction since createReceiver. It is closed before the ids are
    // listed and reopened afterwards, so that a later rollback does not take the list away.
    bag->rollback();
    listupRemoveObject(command.get());
    if (keptRecord)
        keptRecord->keepAside(*bag);
    bag->transaction();
    return true;
}

// Adds a node after both its subtree and its later siblings. For A with child A1, followed by B,
// the macro gets A1, B, A. Undo replays the records backwards as A, B, A1, so parents exist before
// their children and folders that are appended as last child regain their old order.
void RegulationFolderRemoveReciver::appendRemoveCommand(TreeNode* node, MacroCommand* macro)
{
    if (!node)
        return;
    IPelna* object = node->getReference();
    // A second node of a related file ends its sibling chain here.
    if (object && object->hasRole(ROLE_RELATE) && object->getTreeMainRef() != node)
        return;
    appendRemoveCommand(node->getFirstChild(), macro);
    appendRemoveCommand(node->getNextSibling(), macro);
    createRemoveCommand(node, macro);
}

// Picks the removal command by role, folder roles before file roles, and gives null for an object
// with none of them. Without a macro the caller owns the result; with one, the command is passed
// to the macro. Exceptions also become null.
ICommand* RegulationFolderRemoveReciver::createRemoveCommand(TreeNode* node, MacroCommand* macro)
{
    try {
        IPelna* object = node->getReference();
        if (!object)
            return nullptr;
        unsigned id = 0;
        if (object->hasRole(ROLE_REGULATIONFOLDER))
            id = SINGLE_FOLDER_REMOVE;
        else if (object->hasRole(ROLE_USERFOLDER))
            id = USER_FOLDER_REMOVE;
        else if (object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_VIRTUALFILE))
            id = FILE_REMOVE;
        if (!id)
            return nullptr;
        std::unique_ptr<ICommand> command = createTargetCommand(id, object->getID());
        if (!command)
            return nullptr;
        if (!macro)
            return command.release();
        // Set only inside a macro, where an earlier removal can take this object along; a lone
        // removal must still treat a missing object as a failure.
        command->getParameter()->setParameter(REMOVED_WITH_FOLDER, new bool(true), nullptr);
        return macro->appendCommand(command.release());
    } catch (...) {
        return nullptr;
    }
}

void RegulationFolderRemoveReciver::listupRemoveObject(ICommand* command)
{
    // One level is enough, because appendRemoveCommand puts the whole subtree into the same macro.
    if (auto* macro = dynamic_cast<MacroCommand*>(command)) {
        std::list<ICommand*> children;
        macro->getCommandList(children);
        for (ICommand* child : children)
            transferParam(child->getParameter());
        return;
    }
    transferParam(command->getParameter());
}

void RegulationFolderRemoveReciver::transferParam(CommandParameter* bag)
{
    if (!bag)
        return;
    handOverRemoved(*bag, *getParameter());
}

Reciver* RegulationFolderRemoveCommand::createReceiver()
{
    // Opened before the receiver exists, which is why action() can begin its bookkeeping with a
    // rollback.
    if (getParameter())
        getParameter()->transaction();
    return new (std::nothrow) RegulationFolderRemoveReciver(getMement(), getParameter());
}

KeptObjectsMement::KeptObjectsMement(TreeNode* folder)
{
    if (folder)
        note(folder->getFirstChild());
}

bool KeptObjectsMement::isKept(IPelna* object)
{
    // The exact counterpart of the roles in createRemoveCommand. A role added to one must be added
    // to the other, or an object would be both removed and kept, or neither.
    return object && !object->hasRole(ROLE_REGULATIONFOLDER) && !object->hasRole(ROLE_USERFOLDER) &&
           !object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_VIRTUALFILE);
}

void KeptObjectsMement::note(TreeNode* node)
{
    // Visits parents before children and siblings in order, which the reverse loops of the undo
    // rely on. A secondary node is skipped with its subtree, but its later siblings are still
    // visited.
    for (; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        // A second node of a related file belongs to the file's own removal.
        if (!object || object->getTreeMainRef() != node)
            continue;
        if (isKept(object)) {
            const PlaceOfObject place = placeOf(object);
            m_kept.push_back({object->getType(), object->getID(), place.parentId, place.nextId});
        }
        note(node->getFirstChild());
    }
}

void KeptObjectsMement::keepAside(CommandParameter& bag)
{
    auto* objects = getManagerAs<ObjectManager>();
    for (const Kept& kept : m_kept) {
        // An object that another removal has already taken out of the manager is skipped, so its
        // id is not listed from here.
        if (IPelna* object = objects->getIPelna(kept.id)) {
            objects->remove(object);
            bag.setParameter("InstanceRemoveObject", new unsigned(kept.id), nullptr);
        }
    }
}

bool KeptObjectsMement::place(IPelna* object, const Kept& kept)
{
    auto* objects = getManagerAs<ObjectManager>();
    auto* hierarchy = getManagerAs<HierarchyManager>();
    IPelna* parent = objects->getIPelna(kept.parentId);
    IPelna* next = kept.nextId ? objects->getIPelna(kept.nextId) : nullptr;
    TreeNode* parentNode = parent ? parent->getTreeMainRef() : nullptr;
    TreeNode* nextNode = next ? next->getTreeMainRef() : nullptr;
    if (!parentNode)
        return false;
    // The noted sibling counts only while it stands under the same parent; if it is missing or has
    // moved, the object becomes the last child.
    if (nextNode && nextNode->getParentNode() == parentNode)
        hierarchy->insertBefore(object, nextNode);
    else
        hierarchy->appendChild(object, parentNode);
    return true;
}

bool KeptObjectsMement::action()
{
    if (m_kept.empty())
        return true;
    auto* objects = getManagerAs<ObjectManager>();
    std::vector<unsigned> ids;
    for (const Kept& kept : m_kept)
        ids.push_back(kept.id);
    // Registered before the first object comes back, so that an undo failing halfway can be
    // reversed too; KeptObjectsAside passes over ids that have no node.
    if (!CommandUtils::keepNewest(new (std::nothrow) KeptObjectsAside(std::move(ids))))
        return false;
    // Backwards, so that a kept next sibling is in place before it is needed. For X followed by Y,
    // Y is appended first and X is then inserted before it.
    for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
        IPelna* parent = objects->getIPelna(kept->parentId);
        if (!parent || !parent->getTreeMainRef())
            return false;
        IPelna* object = objects->create(kept->type, kept->id);
        if (!object || !place(object, *kept))
            return false;
    }
    return refreshViews();
}

bool KeptObjectsMement::putBack()
{
    auto* objects = getManagerAs<ObjectManager>();
    bool placed = false;
    for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
        // Unlike in action(), the objects never left the manager, as keepAside runs only after a
        // successful removal; they lack nothing but a node.
        IPelna* object = objects->getIPelna(kept->id);
        // Those still in the tree stood below no folder that went.
        if (!object || object->getTreeMainRef())
            continue;
        if (!place(object, *kept))
            return false;
        placed = true;
    }
    // The views are refreshed only after a change, which also ensures that m_kept is not empty
    // when refreshViews reads its front.
    return !placed || refreshViews();
}

// Last in tree order first, so that each one leaves after what stands below it; one the undo did
// not put back is not there to take.
bool KeptObjectsAside::action()
{
    auto* objects = getManagerAs<ObjectManager>();
    auto* hierarchy = getManagerAs<HierarchyManager>();
    for (auto id = m_ids.rbegin(); id != m_ids.rend(); ++id) {
        IPelna* object = objects->getIPelna(*id);
        TreeNode* node = object ? object->getTreeMainRef() : nullptr;
        if (!node)
            continue;
        // The node goes first, while the manager still knows the object it refers to.
        if (!hierarchy->remove(node))
            return false;
        objects->remove(object);
    }
    return true;
}

// The views learnt of the folders coming back before these objects were below them.
bool KeptObjectsMement::refreshViews() const
{
    // Callers guarantee at least one entry. The objects come from one folder's subtree, so the
    // first one's product stands for the rest.
    const unsigned product = m_kept.front().type.productID;
    std::unique_ptr<ICommand> refresh(createChangeCommand(
        product, frameworkids::REFRESH, 0, new CommandParameter({product, frameworkids::REFRESH, 0})));
    return refresh && runInProcessCommand(refresh.get());
}

}  // namespace veltro
