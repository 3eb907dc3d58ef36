/*
 * Removes a data-sheet folder through the framework's folder removal and stacks the records that
 * bring it back. RemoveReciver::action notes the next sibling and the sub-folders while the tree
 * is still whole, runs the removal, and then adds undo records in an order that matters. The ids
 * of the removed objects are gathered in the receiver's bag, from which releaseRemoved later
 * releases the instances. The derived receivers supply the kind: the registration type for the
 * record, and the kind value for renaming the folders that follow.
 */
#include "rules/rules_soiltest_100/removereciver.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filemovereceiver.h"
#include "framework/commands/regfoldersingleremovereciver.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "rules/rules_soiltest_100/foldermementos.h"
#include "rules/rules_soiltest_100/registreciver.h"
#include "rules/rules_soiltest_100/ruleschemadefstype.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

// Gives 0 when the bag, its "Target" list or the first entry is missing, so 0 stands for no target
// throughout.
unsigned firstTarget(veltro::CommandParameter* bag)
{
    std::list<void*>* values = bag ? bag->getParameter("Target") : nullptr;
    return values && !values->empty() ? *static_cast<unsigned*>(values->front()) : 0;
}

unsigned selectedObjectId()
{
    TreeNode* node = veltro::TreeController::getSelectNode();
    return node && node->getReference() ? node->getReference()->getID() : 0;
}

}  // namespace

// The target is handed over as one more removed object, then dropped from the source bag so that
// only one bag still names it.
void moveRemovedObjects(veltro::CommandParameter* from, veltro::CommandParameter* to)
{
    veltro::handOverRemoved(*from, *to);
    from->deleteTarget();
}

void releaseRemoved(veltro::CommandParameter* bag, bool strict)
{
    // Fetched before the bag is tested, so a missing manager raises even for a null bag.
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    if (!bag)
        return;
    if (std::list<void*>* removed = bag->getParameter("InstanceRemoveObject")) {
        for (void* id : *removed)
            objects->removeInstance(*static_cast<unsigned*>(id));
    }
    // A null bag has already returned quietly; strict matters only for a bag that names no target,
    // and by then the listed objects have been released.
    const unsigned target = firstTarget(bag);
    if (target)
        objects->removeInstance(target);
    else if (strict)
        throw brisco::PelnaCoreException();
}

RemoveReciver::RemoveReciver(veltro::MacroMement* records, veltro::CommandParameter* bag) : Reciver(records, bag) {}

RemoveReciver::~RemoveReciver() = default;

unsigned RemoveReciver::getProductID()
{
    return Reciver::getProductID();
}

unsigned RemoveReciver::getTargetObjID()
{
    return firstTarget(getParameter());
}

bool RemoveReciver::afterAction(IPelna*)
{
    return true;
}

bool RemoveReciver::updateSiblingFolderName(IPelna* start, const std::string& kindValue, unsigned kind)
{
    return renameFoldersOfKind(start, kindValue, kind);
}

IPelna* RemoveReciver::getIPelna(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

void RemoveReciver::appendMement(veltro::ICommand* command)
{
    // The records are popped off the command, so from here on this method owns them. Popping r1,
    // r2, r3 gives r3, r2, r1, and the reversed loop below appends them as r1, r2, r3.
    veltro::MacroMement* records = command->getMement();
    std::vector<veltro::Mement*> taken;  // newest first
    while (veltro::Mement* record = records ? records->pop() : nullptr)
        taken.push_back(record);
    // Handed over oldest first, so that they keep their order: a file comes back after the
    // place-holder or folder that holds it.
    for (auto record = taken.rbegin(); record != taken.rend(); ++record) {
        // The folder and its sub-folder come back through this receiver's own record; other
        // folders below it (a store folder) by theirs.
        auto* folder = dynamic_cast<veltro::RegulationFolderRegistMement*>(*record);
        // With folder 20 and its sub-folder 21 in m_remade, a registration record for 21 is
        // deleted, since undo would otherwise make that folder twice; one for a store folder 30 is
        // kept.
        if (folder && std::find(m_remade.begin(), m_remade.end(), folder->getObjectID()) != m_remade.end()) {
            delete *record;
            continue;
        }
        // A refused record has no other owner left, so it is deleted here.
        if (!getMement()->appendMement(*record))
            delete *record;
    }
}

unsigned RemoveReciver::getSubFolderType()
{
    return ORG_FOLDER;
}

// The kind's registration type goes into the record, so that undo registers a folder of the same
// kind.
veltro::Mement* RemoveReciver::createFolderRegistMemento(IPelna* folder)
{
    return new FolderRegistMemento(folder, getMementoCmdType());
}

void RemoveReciver::transferParam(veltro::CommandParameter* bag)
{
    if (!bag)
        return;
    moveRemovedObjects(bag, getParameter());
}

// For a macro command the bags of its direct children are emptied into this receiver's bag; for a
// single command its own bag is.
void RemoveReciver::listupRemoveObject(veltro::ICommand* command)
{
    if (auto* macro = dynamic_cast<veltro::MacroCommand*>(command)) {
        std::list<veltro::ICommand*> children;
        macro->getCommandList(children);
        for (veltro::ICommand* child : children)
            transferParam(child->getParameter());
        return;
    }
    transferParam(command->getParameter());
}

bool RemoveReciver::action()
{
    const unsigned target = firstTarget(getParameter());
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> remove(utils->createCommand(REGULATION_FOLDER_REMOVE));
    if (!remove)
        throw brisco::PelnaCoreException();
    // The framework's removal gets a bag of its own with a fresh copy of the id, so the two
    // commands do not share the target's storage.
    remove->setParameter(new veltro::CommandParameter(remove->getType()));
    remove->getParameter()->setTarget(new unsigned(target));
    IPelna* folder = getIPelna(target);
    if (!folder || !folder->getTreeMainRef())
        return false;
    // Read before the removal, because the folder's node no longer leads to its sibling
    // afterwards. It is the next sibling of whatever kind, or null when the folder is the last.
    TreeNode* following = folder->getTreeMainRef()->getNextSibling();
    IPelna* next = following ? following->getReference() : nullptr;
    // Assigned, not added to, so that a second run starts without the ids of the first.
    m_remade = {folder->getID()};
    // The sub-folder comes back with the folder, before the files that stood around it: it is
    // put back in its place among them after they came back.
    std::vector<std::unique_ptr<veltro::Mement>> places;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* sub = child->getReference();
        if (!sub || sub->getType().pelnaID != getSubFolderType())
            continue;
        m_remade.push_back(sub->getID());
        TreeNode* after = child->getNextSibling();
        // The place is kept as the id of the next sibling. For children 11, 21, 13 with 21 as the
        // sub-folder, the record holds 21, the folder and 13; a sub-folder at the end gets 0.
        places.push_back(std::make_unique<veltro::FileMoveMemento>(
            sub->getID(), folder->getID(), after && after->getReference() ? after->getReference()->getID() : 0));
    }
    // Made while the folder still exists, since the record is built from the object itself.
    std::unique_ptr<veltro::Mement> record(createFolderRegistMemento(folder));
    // A removal that failed has been taken back already: nothing to record, and no success.
    if (!utils->inProcessCommand(remove.get()))
        return false;
    // Undo takes the newest record first, so the places go in first and are used last, after the
    // files are back. Ownership is released only for a record that was accepted.
    for (std::unique_ptr<veltro::Mement>& place : places) {
        if (getMement()->appendMement(place.get()))
            place.release();
    }
    appendMement(remove.get());
    // Added last, so undo starts with it: the folder has to exist again before the framework's
    // records can put anything back into it.
    if (!getMement()->appendMement(record.get()))
        return false;
    record.release();
    // Has to happen before the removal command is destroyed at the end of this method, as its bags
    // go with it.
    listupRemoveObject(remove.get());
    Reciver::action();
    // Without a following sibling no place has changed, so there is nothing to rename.
    if (next)
        afterAction(next);
    return true;
}

unsigned BoringARemoveReciver::getTargetObjID()
{
    return selectedObjectId();
}

bool BoringARemoveReciver::afterAction(IPelna* next)
{
    // The kind value and the kind have to name the same kind of folder: "2" goes with existing
    // holes, "3" with sites and "1" with borings in the receivers here.
    return updateSiblingFolderName(next, "2", RuleSchemaDefsType::EXISTING_HOLE);
}

unsigned BoringARemoveReciver::getMementoCmdType()
{
    return REGIST_EXISTING_HOLE;
}

unsigned SiteRemoveReciver::getTargetObjID()
{
    return selectedObjectId();
}

bool SiteRemoveReciver::afterAction(IPelna* next)
{
    return updateSiblingFolderName(next, "3", RuleSchemaDefsType::SITE);
}

unsigned SiteRemoveReciver::getMementoCmdType()
{
    return REGIST_SITE;
}

// The target lookup is not overridden for borings, so it stays with the bag's "Target" and does
// not depend on the tree's selection.
bool BoringRemoveReciver::afterAction(IPelna* next)
{
    return updateSiblingFolderName(next, "1", RuleSchemaDefsType::BORING);
}

unsigned BoringRemoveReciver::getMementoCmdType()
{
    return REGIST_BORING;
}

}  // namespace rules_soiltest_100
