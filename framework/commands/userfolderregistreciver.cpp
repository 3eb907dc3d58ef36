/*
 * Creates a user folder object, names it, hangs it into the tree and leaves a memento that removes
 * it again by id. The parameter bag carries the input and also serves redo: the new id is stored
 * in it before transaction(), a generated name after it, so that rollback() takes back the name
 * and leaves the id. The views are notified last, when the folder has its name, its place and its
 * undo record.
 */
#include "framework/commands/userfolderregistreciver.h"

#include <memory>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/treenode.h"
#include "framework/commands/renamereceiver.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::USER_FOLDER_REMOVE;

// Default names count on for the whole process, undo and redo included.
unsigned userFolderCounter = 1;

}  // namespace

IPelna* createFolderOfRow(unsigned productId, const MasterData& row, CommandParameter* bag, unsigned role)
{
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    const unsigned* givenId = getFirstParameter<unsigned>(bag, "ObjectID");
    // Id 0 stands for "no id given" and has a new one assigned.
    IPelna* folder = objects->create({productId, row.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt(),
                                      row.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt()},
                                     givenId ? *givenId : 0);
    // The role is tested on the finished object, so a mismatch means taking that object out of the
    // manager again.
    if (folder && !folder->hasRole(role)) {
        objects->remove(folder);
        return nullptr;
    }
    return folder;
}

bool UserFolderRegistReciver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* targetId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* target = targetId ? objects->getIPelna(*targetId) : nullptr;
    // Checked before anything is created, so a missing target or one outside the tree leaves no
    // stray folder object.
    if (!target || !target->getTreeMainRef())
        return false;
    IPelna* folder = getNewFolder();
    if (!folder)
        return false;
    TreeNode* before = nullptr;
    const unsigned* insertId = getFirstParameter<unsigned>(bag, "insertID");
    // An "insertID" of 0 counts as none and lets getInsertNode() choose. A given id that no longer
    // leads to a node leaves `before` null, and the folder goes last.
    if (insertId && *insertId) {
        IPelna* sibling = objects->getIPelna(*insertId);
        before = sibling ? sibling->getTreeMainRef() : nullptr;
    } else {
        before = getInsertNode(target->getTreeMainRef());
    }
    if (before)
        hierarchy->insertBefore(folder, before);
    else
        hierarchy->appendChild(folder, target->getTreeMainRef());
    const bool recorded = getMement()->appendMement(new UserFolderRemoveMemento(folder->getID()));
    // The notification runs only if the undo record was accepted.
    const bool shown = recorded && Reciver::action();
    // The default name was lent to the bag for the notification only.
    bag->rollback();
    return shown;
}

TreeNode* UserFolderRegistReciver::getInsertNode(TreeNode* node)
{
    IPelna* object = node->getReference();
    if (object && object->hasRole(ROLE_ROOTFOLDER))
        return nullptr;
    // Looks at direct children only. Among file, file, folder A, folder B the answer is A, which
    // puts the new folder behind the files and ahead of the other folders.
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->hasRole(ROLE_FOLDER))
            return child;
    }
    return nullptr;
}

IPelna* UserFolderRegistReciver::getNewFolder()
{
    const unsigned productId = getProductID();
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({productId, MT_PELNATYPE}), false);
    if (!types.initData())
        return nullptr;
    MasterData row;
    // `row` stays null until a match is found, so the first type with the user folder role wins
    // and ends the loop.
    for (unsigned i = 1; i <= types.getCount() && row.isNull(); ++i) {
        MasterData entry = types.indexOf(i);
        if (entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & ROLE_USERFOLDER)
            row = entry;
    }
    if (row.isNull())
        return nullptr;
    CommandParameter* bag = getParameter();
    // Tells a redo, which brings its id along, from a first run, whose new id has yet to be
    // stored.
    const bool givenId = bag->isExistParameter("ObjectID");
    IPelna* folder = createFolderOfRow(productId, row, bag, ROLE_USERFOLDER);
    if (!folder)
        return nullptr;
    auto& role = dynamic_cast<PelnaUserFolder&>(folder->getRole(ROLE_USERFOLDER));
    // Has to come before transaction(): the id must outlast rollback() so that a redo creates the
    // folder under the same id, which the undo records refer to.
    if (!givenId)
        bag->setParameter("ObjectID", new unsigned(folder->getID()), nullptr);
    bag->transaction();
    const std::string* rename = getFirstParameter<std::string>(bag, "Rename");
    // An empty "Rename" is treated like a missing one and leads to a generated name.
    if (rename && !rename->empty()) {
        role.setFolderName(*rename);
    } else {
        // The counter passes over a name that a folder there already bears, as a rename would.
        const unsigned* parentId = getFirstParameter<unsigned>(bag, "Target");
        auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
        IPelna* parent = parentId ? objects->getIPelna(*parentId) : nullptr;
        const std::string stem = row.getParam(PelnaTypeMasterOperator::PRT_NAME).toString();
        std::string name;
        // The counter moves on even when a name is taken. With stem "Folder" and counter 3, an
        // existing "Folder3" leads to "Folder4" and leaves the counter at 5. Without a parent the
        // first name is accepted unchecked.
        do {
            name = stem + std::to_string(userFolderCounter++);
        } while (parent && holdsChildNamed(parent->getTreeMainRef(), name));
        role.setFolderName(name);
        // The bag only borrows this string; the receiver owns it and must keep it until action()
        // has called rollback().
        m_defaultName = std::make_unique<std::string>(folder->getName());
        bag->setParameter("Rename", m_defaultName.get(), nullptr);
    }
    return folder;
}

bool UserFolderRemoveMemento::action()
{
    // Looked up by id when the undo runs, since the memento keeps no pointer. A folder that is no
    // longer there makes the undo fail.
    IPelna* folder = getManagerAs<ObjectManager>()->getIPelna(m_objectId);
    if (!folder)
        return false;
    std::unique_ptr<ICommand> removal = createTargetCommand(USER_FOLDER_REMOVE, folder->getID());
    if (!removal)
        throw PelnaCoreException();
    return runInProcessCommand(removal.get());
}

}  // namespace veltro
