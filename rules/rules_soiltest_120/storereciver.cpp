/*
 * Registers a store folder beside an exchange file and prepares the undo records for registering
 * and removing. StoreRegistReciver::action finds the nearest folder above the exchange file, has a
 * framework command make the store folder in it, appends the record that removes it and then
 * relates the two objects. The nested commands answer through their parameter bags: the id of the
 * new folder comes back as ObjectID. The remove side only supplies the command and the record with
 * which a removed folder is registered again.
 */
#include "rules/rules_soiltest_120/storereciver.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"
#include "rules/rules_soiltest_120/storemementos.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

unsigned firstId(veltro::CommandParameter* bag, const char* key)
{
    const unsigned* value = bag ? veltro::getFirstParameter<unsigned>(bag, key) : nullptr;
    return value ? *value : 0;
}

IPelna* objectOf(unsigned id)
{
    return id ? brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id)
              : nullptr;
}

// Runs the framework command of that id on the bag inside the running command and answers the
// first "ObjectID" the bag then holds (0 for none); `done` tells whether the command succeeded.
unsigned runNested(unsigned id, veltro::CommandParameter* bag, bool& done)
{
    // Frees the bag if the command cannot be created; from release() on it is in the command's
    // hands.
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(id));
    done = false;
    if (!command)
        return 0;
    command->setParameter(owned.release());
    done = utils->inProcessCommand(command.get());
    // The bag is read through the raw pointer while the command that was handed it is still alive.
    return firstId(bag, "ObjectID");
}

}  // namespace

IPelna* StoreRegistReciver::getAcceptor()
{
    return objectOf(firstId(getParameter(), "Target"));
}

unsigned StoreRegistReciver::getPelnaID()
{
    return STORE_FOLDER;
}

// Starts at the parent, so the acceptor itself is never the answer, and climbs past nodes without
// the folder role until one has it.
IPelna* StoreRegistReciver::searchFolder(IPelna* acceptor)
{
    TreeNode* main = acceptor ? acceptor->getTreeMainRef() : nullptr;
    for (TreeNode* up = main ? main->getParentNode() : nullptr; up; up = up->getParentNode()) {
        if (up->getReference() && up->getReference()->hasRole(brisco::ROLE_FOLDER))
            return up->getReference();
    }
    return nullptr;
}

unsigned StoreRegistReciver::getParentObjID()
{
    IPelna* folder = searchFolder(getAcceptor());
    return folder ? folder->getID() : 0;
}

std::string StoreRegistReciver::getFolderName()
{
    const std::string* name = getParameter() ? veltro::getFirstParameter<std::string>(getParameter(), "name") : nullptr;
    return name ? *name : std::string();
}

// A given insertID is used even when it is 0, which appends; only without one is the photo folder
// looked for. Undoing a removal counts on this to put a folder that stood last back at the end.
unsigned StoreRegistReciver::getInsertObjID()
{
    if (getParameter() && getParameter()->isExistParameter("insertID"))
        return firstId(getParameter(), "insertID");
    IPelna* folder = objectOf(getParentObjID());
    if (!folder || !folder->getTreeMainRef())
        return 0;
    brisco::PelnaIDFilter filter(PHOTO_FOLDER, true);
    brisco::NodeIterator walk(folder->getTreeMainRef(), true, &filter);
    TreeNode* photos = walk.getNext();
    return photos && photos->getReference() ? photos->getReference()->getID() : 0;
}

unsigned StoreRegistReciver::getMementoCmdType()
{
    return REMOVE_STORE;
}

bool StoreRegistReciver::afterAction(IPelna*)
{
    return true;
}

// An exception on the way is turned into false, so action sees it as an ordinary failure to
// relate.
bool StoreRegistReciver::relateProc(IPelna* acceptor, IPelna* folder)
{
    try {
        auto* bag = new veltro::CommandParameter({getProductID(), RELATE_FILE, 0});
        bag->setTarget(new unsigned(acceptor->getID()));
        bag->setParameter("ObjectID", new unsigned(folder->getID()), nullptr);
        bool related = false;
        runNested(RELATE_FILE, bag, related);
        return related;
    } catch (...) {
        return false;
    }
}

bool StoreRegistReciver::action()
{
    brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    IPelna* acceptor = getAcceptor();
    const unsigned parent = getParentObjID();
    if (!acceptor || !parent)
        return false;
    // On the first run there is no ObjectID: the framework command answers an id, say 42, which is
    // stored further down in this command's own parameters. A repeated run finds 42 here and
    // passes it on, so records that name the folder by its id still fit.
    const unsigned given = firstId(getParameter(), "ObjectID");
    auto* bag = new veltro::CommandParameter({getProductID(), REGULATION_FOLDER_REGIST, 0});
    bag->setTarget(new unsigned(parent));
    bag->setParameter("name", new std::string(getFolderName()), nullptr);
    bag->setParameter("PelnaID", new unsigned(getPelnaID()), nullptr);
    bag->setParameter("insertID", new unsigned(getInsertObjID()), nullptr);
    if (given)
        bag->setParameter("ObjectID", new unsigned(given), nullptr);
    if (const bool* restore = veltro::getFirstParameter<bool>(getParameter(), "Restore"))
        bag->setParameter("Restore", new bool(*restore), nullptr);
    bool made = false;
    IPelna* folder = objectOf(runNested(REGULATION_FOLDER_REGIST, bag, made));
    if (!folder)
        return false;
    // Appended as soon as the folder exists, so the record that removes it is there even if
    // relating fails afterwards.
    if (!getMement()->appendMement(new StoreFolderRemoveMement(folder->getID(), getMementoCmdType())))
        return false;
    if (!given)
        getParameter()->setParameter("ObjectID", new unsigned(folder->getID()), nullptr);
    getParameter()->transaction();
    Reciver::action();
    TreeNode* next = folder->getTreeMainRef() ? folder->getTreeMainRef()->getNextSibling() : nullptr;
    if (next && next->getReference())
        afterAction(next->getReference());
    if (!relateProc(acceptor, folder))
        return false;
    getParameter()->rollback();
    return true;
}

unsigned StoreRemoveReciver::getMementoCmdType()
{
    return REGIST_STORE;
}

// Has to be called while the folder still stands in the tree, because the record copies its place
// and relation on construction.
veltro::Mement* StoreRemoveReciver::createFolderRegistMemento(IPelna* folder)
{
    return new StoreFolderRegistMement(folder, getMementoCmdType());
}

}  // namespace rules_soiltest_120
