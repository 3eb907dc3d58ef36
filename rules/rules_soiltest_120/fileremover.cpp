#include "rules/rules_soiltest_120/fileremover.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/commands/virtualfileregistermement.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "rules/rules_soiltest_120/filemover.h"
#include "rules/rules_soiltest_120/fileregister.h"
#include "rules/rules_soiltest_120/resultlistnames.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using brisco::TreeNode;
using veltro::CommandParameter;

namespace {

constexpr unsigned FILE_REMOVE = 24684;

veltro::CommandUtils* removerUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

// The command that runs with the bag; null without one.
veltro::ICommand* ownerOfBag(CommandParameter* bag)
{
    return bag ? bag->getCommand() : nullptr;
}

// The undo record's bag that the removal receiver hands its hooks; null when absent.
CommandParameter* undoBagOf(CommandParameter* bag)
{
    return bag ? veltro::getFirstParameter<CommandParameter>(bag, "UndoUseParameter") : nullptr;
}

std::unique_ptr<veltro::ICommand> removalOf(IPelna* object)
{
    std::unique_ptr<veltro::ICommand> command(removerUtils()->createCommand(FILE_REMOVE));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(object->getID()));
    return command;
}

// Runs a removal nested in the running one, which takes its undo records; what it removed goes
// into the running removal's bag. False when it fails.
bool runRemoval(veltro::ICommand& command, CommandParameter* bag)
{
    if (!removerUtils()->runNested(&command))
        return false;
    FileRegister::listupRemoveObject(&command, bag);
    return true;
}

// The first node of the type in the subtree of the node, the node included. The walk stays inside
// the subtree: a removal must never reach an object of a neighbour.
TreeNode* firstInSubtree(TreeNode* node, unsigned typeId)
{
    if (!node)
        return nullptr;
    if (node->getReference() && node->getReference()->getType().pelnaID == typeId)
        return node;
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        if (TreeNode* found = firstInSubtree(child, typeId))
            return found;
    return nullptr;
}

}  // namespace

FileRemover::FileRemover(brisco::IRule* rule) : IFileRemover(rule) {}

FileRemover::~FileRemover() = default;

bool FileRemover::beforeAction(IPelna* object, CommandParameter* parameter)
{
    if (!object)
        return true;
    switch (object->getType().pelnaID) {
    case DATASHEET_FILE:
        // The store folder first: a removal of it that fails leaves nothing removed to take back.
        return executeRemoveRelatedFolder(object, parameter) &&
               executeRemoveVirtualFile(object, parameter, EXCHANGE_HOLDER);
    case EXCHANGE_HOLDER:
    case GRAPH_HOLDER:
    case SKETCH_HOLDER:
        return executeRemoveXmlFile(object, parameter);
    default:
        return true;
    }
}

bool FileRemover::executeRemoveXmlFile(IPelna* placeholder, CommandParameter* parameter)
{
    std::unique_ptr<veltro::MacroCommand> macro(removerUtils()->createMacroCommand(FILE_REMOVE, false));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new CommandParameter(macro->getType()));
    TreeNode* node = placeholder->getTreeMainRef();
    for (TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* file = child->getReference();
        if (file && file->hasRole(brisco::ROLE_REALFILE))
            macro->appendCommand(removalOf(file).release());
    }
    return macro->getCount() == 0 || runRemoval(*macro, parameter);
}

bool FileRemover::executeRemoveVirtualFile(IPelna* object, CommandParameter* parameter, unsigned typeId)
{
    IPelna* target = searchIPelna(object, typeId);
    if (!target)
        return true;
    const bool holdsFiles = target->getTreeMainRef() && target->getTreeMainRef()->getFirstChild();
    if (holdsFiles && !executeRemoveXmlFile(target, parameter))
        return false;
    std::unique_ptr<veltro::ICommand> command = removalOf(target);
    // Only the exchange-file place-holder: the registration that undoes the removal makes the
    // first id noted here, which must never be an image place-holder's.
    CommandParameter* undo = undoBagOf(parameter);
    if (undo && typeId == EXCHANGE_HOLDER)
        undo->setParameter("DATASHEET_VIRTUALFILE", new unsigned(target->getID()), nullptr);
    // The exchange-file place-holder comes back with the sheet's registration under the id just
    // noted; the image place-holders come back by their own records.
    if (typeId == GRAPH_HOLDER || typeId == SKETCH_HOLDER)
        return runRemoval(*command, parameter);
    return removerUtils()->inProcessCommand(command.get());
}

bool FileRemover::executeRemoveRelatedFolder(IPelna* dataSheetFile, CommandParameter* parameter)
{
    IPelna* store = FileRegister::getSenderFolder(dataSheetFile);
    if (!store)
        return true;
    if (!executeRemoveVirtualFile(store, parameter, SKETCH_HOLDER) ||
        !executeRemoveVirtualFile(store, parameter, GRAPH_HOLDER))
        return false;
    std::unique_ptr<veltro::ICommand> command;
    try {
        command.reset(removerUtils()->createCommand(REMOVE_STORE));
        if (!command)
            return true;
        auto* bag = new CommandParameter(command->getType());
        command->setParameter(bag);
        bag->setTarget(new unsigned(store->getID()));
        if (CommandParameter* undo = undoBagOf(parameter)) {
            undo->setParameter("STORE_FOLDER", new unsigned(store->getID()), nullptr);
            // Undo puts the store folder back before what followed it, or last when nothing did.
            TreeNode* next = store->getTreeMainRef() ? store->getTreeMainRef()->getNextSibling() : nullptr;
            IPelna* following = next ? next->getReference() : nullptr;
            undo->setParameter("STORE_INSERT_FOLDER", new unsigned(following ? following->getID() : 0), nullptr);
        }
    } catch (...) {
        return false;
    }
    return removerUtils()->inProcessCommand(command.get());
}

bool FileRemover::action(IPelna* object, CommandParameter* parameter)
{
    if (!object)
        return true;
    const unsigned type = object->getType().pelnaID;
    if (type == GRAPH_HOLDER || type == SKETCH_HOLDER)
        resetVirtualImageFile(object);
    if (type != EXCHANGE_HOLDER && type != GRAPH_HOLDER && type != SKETCH_HOLDER)
        return true;
    // Undo makes the place-holder again as the last child of its parent.
    veltro::ICommand* owner = ownerOfBag(parameter);
    veltro::MacroMement* records = owner ? owner->getMement() : nullptr;
    veltro::Mement* newest = records ? records->pop() : nullptr;
    if (!newest)
        return true;
    if (auto* again = dynamic_cast<veltro::VirtualFileRegisterMement*>(newest))
        again->setNextID(0);
    records->appendMement(newest);
    return true;
}

bool FileRemover::resetVirtualImageFile(IPelna* placeholder)
{
    return FileRegister::setImageFlag(placeholder, "0");
}

// The place-holder's id went straight into the undo record's bag when it was removed
// (executeRemoveVirtualFile): nothing is left to copy here.
bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, CommandParameter*)
{
    return true;
}

bool FileRemover::afterAction(IPelna* next, unsigned typeId, CommandParameter* parameter)
{
    if (typeId == STLIST_FILE)
        return FileRegister::isRestored(parameter) || renewResultListNames();
    if (typeId != DATASHEET_FILE)
        return true;
    // The core renews the record of the file right after the removed one only: a sheet behind
    // the sample-photo folder keeps its old name.
    renewSheetNames(getIRule());
    if (next)
        FileRegister::updateDataSheetFile(DATASHEET_FILE, next->getID());
    return true;
}

IPelna* FileRemover::searchIPelna(IPelna* object, unsigned typeId)
{
    TreeNode* found = firstInSubtree(object ? object->getTreeMainRef() : nullptr, typeId);
    return found ? found->getReference() : nullptr;
}

}  // namespace rules_soiltest_120
