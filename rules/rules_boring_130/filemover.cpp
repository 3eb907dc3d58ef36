/*
 * Keeps the data-sheet folders in step with their BED files when a file is removed or moved. The
 * remover takes the folder out before the file goes, then renames the folders of the files that
 * follow. The mover shifts the folder after the file has moved, then renames the folders of all
 * BED files. In both, names come first and records second, because the record update copies the
 * name the folder holds at that moment. The changes run as further commands inside the one being
 * executed, and most steps stop at the first that fails.
 */
#include "rules/rules_boring_130/filemover.h"

#include <memory>
#include <vector>

#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/mementoex.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_130/relate.h"
#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_100/removereciver.h"
#include "rules/rules_soiltest_100/ruleschemadefstype.h"

namespace rules_boring_130 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_boring_100::BED_FILE;

namespace {

// The first four are command ids handed to createCommand.
constexpr unsigned REMOVE_BORING_FOLDER = 36870;
constexpr unsigned FILE_MOVE = 32803;
constexpr unsigned RENAME = 32835;
constexpr unsigned XML_UPDATE = 32771;
// These two are item ids, not element names: getXMLSpecialElement turns them into the element name
// that the folder's own record uses.
constexpr unsigned FOLDER_NAME_ITEM = 1079;
constexpr unsigned BORING_FILE_NAME_ITEM = 1080;

veltro::CommandUtils* followerUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

// A new command of the id with a new bag of its type; null when there is no such command.
std::unique_ptr<veltro::ICommand> commandWithBag(unsigned id)
{
    // The caller owns the command. Null has to be tested by each caller, and they differ: a rename
    // without a command fails, a record update without one is passed over.
    std::unique_ptr<veltro::ICommand> command(followerUtils()->createCommand(id));
    if (command)
        command->setParameter(new veltro::CommandParameter(command->getType()));
    return command;
}

// The BED files from the object's main node along its following siblings (main nodes only).
std::vector<IPelna*> bedFilesFrom(IPelna* object)
{
    // The object must not be null. Only files from the object onward are listed, since a removal
    // leaves the numbers before it unchanged: with files 1 to 4 and file 2 removed, the walk
    // starts at 3 and gives 3 and 4.
    std::vector<IPelna*> files;
    for (TreeNode* node = object->getTreeMainRef(); node; node = node->getNextSibling()) {
        // A file can also stand in the tree through relation nodes. Comparing with its main node
        // drops those, so no file is listed twice.
        IPelna* file = node->getReference();
        if (file && file->getType().pelnaID == BED_FILE && file->getTreeMainRef() == node)
            files.push_back(file);
    }
    return files;
}

// Every BED file of the project in tree order.
std::vector<IPelna*> allBedFiles()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    std::vector<IPelna*> files;
    // The iterator is given the filter's address, so the filter is declared first and outlives the
    // walk.
    brisco::PelnaIDFilter filter(BED_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (node->getReference())
            files.push_back(node->getReference());
    return files;
}

}  // namespace

// Shared steps.

IPelna* BoringFolderFollower::folderOf(IPelna* bedFile)
{
    // Both a null file and one without the relate role count as having no folder. The role test
    // comes before getRole, and the cast below is to a reference, so a role of another class would
    // throw instead of giving null.
    if (!bedFile || !bedFile->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    // The logs related to the file stand in the same list; the folder is the one of its type.
    brisco::PelnaRelate::RelateList folders;
    dynamic_cast<brisco::PelnaRelate&>(bedFile->getRole(brisco::ROLE_RELATE))
        .getRelateByPelnaID(rules_boring_100::DATASHEET_FOLDER, folders);
    return folders.empty() ? nullptr : folders.front();
}

std::string BoringFolderFollower::folderNameOf(IPelna* bedFile, bool& ok)
{
    auto* rules = brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    std::unique_ptr<brisco::INamingRule> naming(rules->createNamingRule(rules_boring_100::TEST_FOLDER));
    auto* soil = dynamic_cast<rules_soiltest_100::NamingRule*>(naming.get());
    // The flag is needed because an empty string alone would not tell a missing naming rule from
    // an empty name. Callers test it before they use the name.
    ok = soil != nullptr;
    return soil ? soil->getFolderName(rules_soiltest_100::RuleSchemaDefsType::BORING, bedFile) : std::string();
}

veltro::ICommand* BoringFolderFollower::createFolderRenameCmd(TreeNode* node, std::string name)
{
    std::unique_ptr<veltro::ICommand> command = commandWithBag(RENAME);
    if (!command)
        return nullptr;
    // The target is the ID of the object behind the node, so the node must have a reference.
    command->getParameter()->setTarget(new unsigned(node->getReference()->getID()));
    command->getParameter()->setParameter("Rename", new std::string(std::move(name)), nullptr);
    return command.release();
}

veltro::ICommand* BoringFolderFollower::createXmlUpdateCmd(IPelna* object, std::string elementName,
                                                            std::string elementData)
{
    std::unique_ptr<veltro::ICommand> command = commandWithBag(XML_UPDATE);
    if (!command)
        return nullptr;
    command->getParameter()->setTarget(new unsigned(object->getID()));
    command->getParameter()->setParameter("ElementName", new std::string(std::move(elementName)), nullptr);
    command->getParameter()->setParameter("ElementData", new std::string(std::move(elementData)), nullptr);
    return command.release();
}

std::string BoringFolderFollower::getXmlSchemaName_FolderName(IPelna* folder)
{
    return vanto::DesignCommonFunction::getXMLSpecialElement(folder, FOLDER_NAME_ITEM);
}

std::string BoringFolderFollower::getXmlSchemaName_BingName(IPelna* folder)
{
    return vanto::DesignCommonFunction::getXMLSpecialElement(folder, BORING_FILE_NAME_ITEM);
}

bool BoringFolderFollower::runNested(veltro::ICommand* command)
{
    return followerUtils()->runNested(command);
}

bool BoringFolderFollower::renameFolder(TreeNode* node, const std::string& name)
{
    // A rename command that cannot be created counts as a failure here.
    std::unique_ptr<veltro::ICommand> rename(createFolderRenameCmd(node, name));
    return rename && runNested(rename.get());
}

bool BoringFolderFollower::updateFolderRecord(IPelna* bedFile)
{
    IPelna* folder = folderOf(bedFile);
    // A BED file without a folder has no record to write, which is a success.
    if (!folder)
        return true;
    // Both commands are built before either runs. The folder's name is read here, so any rename
    // has to be finished by now.
    std::unique_ptr<veltro::ICommand> name(
        createXmlUpdateCmd(folder, getXmlSchemaName_FolderName(folder), folder->getName()));
    std::unique_ptr<veltro::ICommand> file(
        createXmlUpdateCmd(folder, getXmlSchemaName_BingName(folder), bedFile->getImageName()));
    // A command that could not be created is skipped, while one that runs and fails ends the
    // update. When the name update fails, the file name is not tried.
    return (!name || runNested(name.get())) && (!file || runNested(file.get()));
}

// The remover.

FileRemover::FileRemover(brisco::IRule* rule) : rules_boring_100::FileRemover(rule) {}

FileRemover::~FileRemover() = default;

// Overriding this changes which folder is removed or renamed, but not whose record is written,
// because updateFolderRecord calls folderOf directly.
IPelna* FileRemover::getSender(IPelna* object)
{
    return folderOf(object);
}

// Does no work and does not call the 1.00 action: the folder goes in beforeAction, and the
// renaming waits for afterAction.
bool FileRemover::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    if (object->getType().pelnaID != BED_FILE)
        return true;
    // The photo records are saved first. Undo runs backwards, so what is recorded before the
    // removal is given back after it, on top of whatever the returning relations wrote.
    return keepPhotoRecords(object) && executeRemoveRelatedFolder(object, parameter);
}

bool FileRemover::keepPhotoRecords(IPelna* bedFile)
{
    if (!bedFile->hasRole(brisco::ROLE_RELATE))
        return true;
    brisco::PelnaRelate::RelateList photos;
    dynamic_cast<brisco::PelnaRelate&>(bedFile->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(rules_boring_100::PIC_FILE, photos);
    for (IPelna* photo : photos) {
        for (unsigned id : PHOTO_COMMON_DATA) {
            // An item with no element in this photo's record has nothing to keep.
            const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(photo, id);
            if (element.empty())
                continue;
            // Writes the value the element already holds. The data stays the same; the point is
            // the undo record that the nested update leaves behind.
            std::unique_ptr<veltro::ICommand> keep(
                createXmlUpdateCmd(photo, element, vanto::DesignCommonFunction::getXMLSpecialData(photo, id)));
            if (keep && !followerUtils()->runNested(keep.get()))
                return false;
        }
    }
    return true;
}

bool FileRemover::executeRemoveRelatedFolder(IPelna* object, veltro::CommandParameter* parameter)
{
    IPelna* folder = getSender(object);
    // No folder, or no such removal command, lets the removal of the BED file go on; only an
    // exception while setting the target stops it.
    if (!folder)
        return true;
    std::unique_ptr<veltro::ICommand> remove = commandWithBag(REMOVE_BORING_FOLDER);
    if (!remove)
        return true;
    try {
        remove->getParameter()->setTarget(new unsigned(folder->getID()));
    } catch (...) {
        return false;
    }
    // A data-sheet folder whose removal is refused (taken back whole by the nested run) stays
    // where it is; the BED file's removal goes on, as it did before the folders were removed with it.
    if (!followerUtils()->runNested(remove.get()))
        return true;
    // A macro keeps its removed objects in the parameters of its child commands, a plain command
    // in its own. Either way they are handed to the outer removal's parameter before `remove` is
    // destroyed at the end of this function.
    if (auto* macro = dynamic_cast<veltro::MacroCommand*>(remove.get())) {
        std::list<veltro::ICommand*> children;
        macro->getCommandList(children);
        for (veltro::ICommand* child : children)
            if (child->getParameter() && parameter)
                rules_soiltest_100::moveRemovedObjects(child->getParameter(), parameter);
    } else {
        if (parameter)
            rules_soiltest_100::moveRemovedObjects(remove->getParameter(), parameter);
    }
    // The removal command releases them when it goes; its own rollback must not drop them.
    if (parameter)
        parameter->transaction();
    return true;
}

bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter* parameter)
{
    veltro::ICommand* owner = parameter ? parameter->getCommand() : nullptr;
    // Takes the newest undo record off the stack only to mark it, and puts it back below, so the
    // order of the records stays as it was. Without an owner or a record there is nothing to mark.
    veltro::Mement* last = owner ? owner->getMement()->pop() : nullptr;
    if (!last)
        return true;
    // The file comes back without a new data-sheet folder: its own comes back with it.
    if (auto* record = dynamic_cast<veltro::MementoEx*>(last); record && record->getParameter())
        record->getParameter()->setParameter("BRG_TEST_DATAFOLDER", new unsigned(0), nullptr);
    // Once popped, the record belongs to this method until the append accepts it, so a refused one
    // is deleted here.
    if (!owner->getMement()->appendMement(last))
        delete last;
    return true;
}

bool FileRemover::afterAction(IPelna* next, unsigned typeId, veltro::CommandParameter* parameter)
{
    if (typeId != BED_FILE)
        return true;
    // Undoing the removal puts the names and records of the following folders back too.
    if (next && !(executeFolderNameUpdateCmd(next) && executeXmlUpdateCmd(next)))
        return false;
    // A BED file moved out of DATA, behind the removed one, is numbered anew too.
    return rules_boring_100::FileRemover::afterAction(next, typeId, parameter);
}

bool FileRemover::executeFolderNameUpdateCmd(IPelna* object)
{
    brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    for (IPelna* file : bedFilesFrom(object)) {
        IPelna* folder = getSender(file);
        if (!folder)
            continue;
        bool ok = false;
        const std::string name = folderNameOf(file, ok);
        if (!ok)
            return false;
        // Renames through the folder's main node first, then through the nodes under the BED file
        // that refer to the same folder.
        if (!renameFolder(folder->getTreeMainRef(), name) || !executeChangeRelative(file, name))
            return false;
    }
    return true;
}

bool FileRemover::executeChangeRelative(IPelna* object, std::string name)
{
    IPelna* folder = getSender(object);
    if (!folder)
        return false;
    TreeNode* main = object->getTreeMainRef();
    // Only direct children of the BED file's main node are searched. A file without a main node,
    // or without such a child, passes unchanged.
    for (TreeNode* node = main ? main->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        if (node->getReference() == folder && !renameFolder(node, name))
            return false;
    }
    return true;
}

// A separate pass over the same files as the renaming, which must have finished for all of them.
bool FileRemover::executeXmlUpdateCmd(IPelna* object)
{
    brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    for (IPelna* file : bedFilesFrom(object)) {
        if (!updateFolderRecord(file))
            return false;
    }
    return true;
}

// The mover.

FileMover::FileMover(brisco::IRule* rule) : rules_boring_100::FileMover(rule) {}

FileMover::~FileMover() = default;

IPelna* FileMover::getSender(IPelna* object)
{
    return folderOf(object);
}

bool FileMover::action(IPelna* moved, IPelna*)
{
    // Each BED file's data-sheet folder is numbered by the BED file's place among those in DATA.
    return moved->getType().pelnaID != BED_FILE || rules_boring_100::movedIntoItsFolderKind(moved);
}

bool FileMover::afterAction(IPelna* moved, IPelna* reference)
{
    if (moved->getType().pelnaID != BED_FILE)
        return true;
    // The file already stands in its new place here, and the folder names are derived from the
    // files, so the folder is moved first, then all folders are named, then their records written.
    return executeFileMoveCmd(moved, reference) && executeFolderNameUpdateCmd(moved) && executeXmlUpdateCmd(moved) &&
           renewDeliveryNames();
}

bool FileMover::executeFileMoveCmd(IPelna* moved, IPelna* reference)
{
    IPelna* folder = getSender(moved);
    std::unique_ptr<veltro::ICommand> move = commandWithBag(FILE_MOVE);
    if (!move)
        return false;
    // A file without a folder has nothing to move along.
    if (!folder)
        return true;
    // The folder goes ahead of the reference file's folder. A null reference, or one without a
    // folder, gives null and leads to the search below.
    IPelna* before = getSender(reference);
    // Moved after the last BED file: its folder follows the folder of the BED file now before it,
    // ahead of the existing-hole and site folders (not at the end of the soil-test folder).
    if (!before) {
        // Walks back over the files ahead of the moved one, skipping those without a folder. With
        // files A, B, C and A moved last, C is found first, and A's folder goes ahead of whatever
        // follows C's folder.
        for (TreeNode* previous = moved->getTreeMainRef() ? moved->getTreeMainRef()->getPreviousSibling() : nullptr;
             previous; previous = previous->getPreviousSibling()) {
            IPelna* previousFolder = getSender(previous->getReference());
            if (!previousFolder || !previousFolder->getTreeMainRef())
                continue;
            TreeNode* next = previousFolder->getTreeMainRef()->getNextSibling();
            // The moved folder may already stand there, as when the last file is moved to the end
            // again. It cannot be placed ahead of itself, so the node after it is taken.
            if (next && next->getReference() == folder)
                next = next->getNextSibling();
            before = next ? next->getReference() : nullptr;
            break;
        }
    }
    move->getParameter()->setTarget(new unsigned(folder->getID()));
    // Zero stands for no folder to go ahead of, when neither the reference nor the search gave
    // one.
    move->getParameter()->setParameter("ObjectID", new unsigned(before ? before->getID() : 0), nullptr);
    return followerUtils()->inProcessCommand(move.get());
}

bool FileMover::executeFolderNameUpdateCmd(IPelna*)
{
    brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    // The argument is ignored and all files are renamed, because a move can shift numbers on
    // either side. With files 1 to 4 and file 1 moved last, the three that change besides it now
    // stand ahead of it, where a walk from the moved file would miss them.
    for (IPelna* file : allBedFiles()) {
        IPelna* folder = getSender(file);
        if (!folder)
            continue;
        bool ok = false;
        const std::string name = folderNameOf(file, ok);
        if (!ok || !renameFolder(folder->getTreeMainRef(), name))
            return false;
    }
    return true;
}

bool FileMover::executeXmlUpdateCmd(IPelna*)
{
    // Covers all files for the same reason as the renaming, and relies on the names that pass has
    // set.
    for (IPelna* file : allBedFiles()) {
        if (!updateFolderRecord(file))
            return false;
    }
    return true;
}

}  // namespace rules_boring_130
