/*
 * Registers a file near a target object by running three commands in turn: register, relate and
 * image name update. The types related to the target's type are tried in order until one has a
 * folder that takes the file. The new object's id passes from the registration's bag to the two
 * later steps and into this command's own bag. Each nested command borrows this command's undo
 * records while it runs, so their records end up together.
 */
#include "framework/commands/directrelatereciver.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::FILE_REGISTER;
using frameworkids::RELATE;
using frameworkids::IMAGE_NAME_UPDATE;

bool isWithin(TreeNode* node, TreeNode* top)
{
    for (; node; node = node->getParentNode()) {
        if (node == top)
            return true;
    }
    return false;
}

bool readImage(CommandParameter* bag)
{
    const bool* flag = getFirstParameter<bool>(bag, "ReadImage");
    return flag && *flag;
}

}  // namespace

bool DirectRelateReciver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    const unsigned* targetId = getFirstParameter<unsigned>(getParameter(), "Target");
    IPelna* target = targetId ? objects->getIPelna(*targetId) : nullptr;
    if (!target)
        return false;
    RelateMasterOperator relations(masters->getMaster({productId, MT_PELNATYPE}));
    if (!relations.initData())
        return false;
    std::vector<unsigned> related;
    relations.getRelateList(target->getType().pelnaID, RelateMasterOperator::RELATE_OWNER, related);
    // With related types 0, 7 and 9, 0 is skipped, 7 is passed over when no folder takes the file,
    // and 9 is tried next.
    for (unsigned typeId : related) {
        unsigned newId = 0;
        if (!typeId || !doFiliRegister(typeId, relations, target, newId))
            continue;
        // Once a file is registered no further type is tried: a failed later step ends the whole
        // action with false.
        if (!doFiliRelate(newId, target->getID()) || !doFiliImageNameUpdate(newId, target->getID()))
            return false;
        getParameter()->rollback();
        return true;
    }
    return false;
}

bool DirectRelateReciver::runIntoOwnRecords(ICommand& command)
{
    // The nested command writes to this command's records during the run. Its own are put back on
    // both ways out, so that it is not destroyed while holding records that belong here.
    MacroMement* own = command.setMement(getMement());
    bool done = false;
    try {
        done = runInProcessCommand(&command);
    } catch (...) {
        command.setMement(own);
        throw;
    }
    command.setMement(own);
    return done;
}

bool DirectRelateReciver::doFiliRegister(unsigned typeId, RelateMasterOperator& relations, IPelna* target,
                                         unsigned& newId)
{
    // The search starts at the parent of the target's main node; a target without a main node has
    // no start and finds no folder.
    PelnaIDFilter folders(relations.getParentID(typeId), true);
    TreeNode* main = target->getTreeMainRef();
    IPelna* folder = findIPelna(main ? main->getParentNode() : nullptr, folders);
    if (!folder)
        return false;
    const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
    if (!path)
        return false;
    if (!readImage(getParameter()) && !checkExt(*path, folder->getID()))
        return false;
    std::unique_ptr<ICommand> registration = createTargetCommand(FILE_REGISTER, folder->getID());
    // A missing registration command throws instead of returning false, so the loop over the types
    // does not go on.
    if (!registration)
        throw PelnaCoreException();
    CommandParameter* bag = registration->getParameter();
    bag->setParameter("TREEITEM", new HTREEITEM(getTreeItem(folder->getTreeMainRef())), nullptr);
    bag->setParameter("Path", new std::string(*path), nullptr);
    if (getParameter()->isExistParameter("ReadImage"))
        bag->setParameter("ReadImage", new bool(readImage(getParameter())), nullptr);
    runIntoOwnRecords(*registration);
    // Success is read from the ObjectID in the registration's bag, not from the run's return
    // value.
    const unsigned* created = getFirstParameter<unsigned>(bag, "ObjectID");
    if (!created)
        return false;
    newId = *created;
    getParameter()->setParameter("ObjectID", new unsigned(newId), nullptr);
    getParameter()->transaction();
    return true;
}

bool DirectRelateReciver::doFiliRelate(unsigned senderId, unsigned acceptorId)
{
    try {
        std::unique_ptr<ICommand> relate = createTargetCommand(RELATE, acceptorId);
        if (!relate)
            return false;
        // The acceptor is the command's target and the new object goes in as ObjectID; swapping
        // the two would reverse the relation.
        relate->getParameter()->setParameter("ObjectID", new unsigned(senderId), nullptr);
        runIntoOwnRecords(*relate);
    } catch (...) {
        return false;
    }
    return true;
}

bool DirectRelateReciver::doFiliImageNameUpdate(unsigned objectId, unsigned)
{
    try {
        std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, objectId);
        if (!update)
            return false;
        runIntoOwnRecords(*update);
    } catch (...) {
        return false;
    }
    return true;
}

HTREEITEM DirectRelateReciver::getTreeItem(TreeNode* node)
{
    auto* tree = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
    auto* rows = tree ? dynamic_cast<TreeSubject*>(tree->getSubject()) : nullptr;
    return rows ? rows->findData(node) : nullptr;
}

// Widens the search level by level: the subtree of the start node first, then that of its parent,
// up to and including the hierarchy root. Folders near the target therefore win over distant ones.
IPelna* DirectRelateReciver::findIPelna(TreeNode* node, PelnaIDFilter& filter)
{
    auto* hierarchy = fetchManager<HierarchyManager>(getProductID(), HierarchyManager::MANAGER_ID);
    for (; node; node = node->getParentNode()) {
        IPelna* found = nullptr;
        NodeIterator walk(node, true, &filter);
        // The iterator can run on past the start node's subtree, so isWithin ends the walk there.
        // There is no early exit, so the last match in the subtree is the one returned.
        for (TreeNode* at = walk.getNext(); at && isWithin(at, node); at = walk.getNext())
            found = at->getReference();
        if (found)
            return found;
        if (node == hierarchy->getRoot())
            return nullptr;
    }
    return nullptr;
}

bool DirectRelateReciver::checkExt(const std::string& path, unsigned folderId)
{
    try {
        const unsigned productId = getProductID();
        auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
        ExtMasterOperator extensions(masters->getMaster({productId, MT_EXTENSION}), false);
        if (!extensions.initData())
            return false;
        IPelna* folder = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID)->getIPelna(folderId);
        if (!folder)
            return false;
        const unsigned typeId = folder->getType().pelnaID;
        if (extensions.existExt(typeId, FileInfoGetter::getExt(path)))
            return true;
        std::list<MasterItem> accepted;
        extensions.getExtList(typeId, accepted);
        // An extension not listed for the type still passes when the folder has the role and the
        // type has no list, or one whose first entry is empty. A list starting with pdf therefore
        // turns down an unlisted doc.
        return folder->hasRole(ROLE_CANREGISTERFOLDER) && (accepted.empty() || accepted.front().toString().empty());
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
