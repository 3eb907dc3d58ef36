/*
 * Fills in what a folder's data sheets lack: a photo folder in each data-sheet folder, then a
 * place-holder and a store folder for each sheet. Each missing piece is made by a command run
 * nested through the active CommandUtils manager, while pieces already there are left alone. A
 * failed step does not stop the others; it only makes the final result false. The result-list
 * names are renewed last, once the folders have been gone through.
 */
#include "rules/rules_soiltest_120/versionchange.h"

#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_soiltest_120/fileregister.h"
#include "rules/rules_soiltest_120/resultlistnames.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

veltro::CommandUtils* versionUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

// The objects of the node's children of that type.
std::vector<IPelna*> childrenOfType(IPelna* object, unsigned type)
{
    // Collected before the caller runs commands, so nodes those commands add under the same parent
    // do not disturb this walk. A null object gives an empty list.
    std::vector<IPelna*> found;
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    for (TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        // A node that refers to an object without being its main tree node is passed over.
        if (child->getReference() && child->getReference()->getType().pelnaID == type &&
            child->getReference()->getTreeMainRef() == child)
            found.push_back(child->getReference());
    }
    return found;
}

// The framework's command that makes a folder in the target.
std::unique_ptr<veltro::ICommand> folderCommand(IPelna* target)
{
    std::unique_ptr<veltro::ICommand> command(versionUtils()->createCommand(REGULATION_FOLDER_REGIST));
    if (!command)
        return nullptr;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(target->getID()));
    return command;
}

// A null command counts as a failed step, so callers can pass on a creation that failed without
// testing it.
bool runInTheChange(std::unique_ptr<veltro::ICommand> command)
{
    return command && versionUtils()->runNested(command.get());
}

}  // namespace

bool VersionChange::complete(IPelna* folder)
{
    bool whole = true;
    for (IPelna* sheetFolder : childrenOfType(folder, DATASHEET_FOLDER)) {
        if (childrenOfType(sheetFolder, PHOTO_FOLDER).empty()) {
            std::unique_ptr<veltro::ICommand> photos = folderCommand(sheetFolder);
            if (photos) {
                veltro::CommandParameter* bag = photos->getParameter();
                bag->setParameter("name", new std::string("TESTPIC"), nullptr);
                bag->setParameter("PelnaID", new unsigned(PHOTO_FOLDER), nullptr);
                bag->setParameter("insertID", new unsigned(0), nullptr);
            }
            // The command stands left of && so that it still runs after an earlier failure; with
            // whole first, one false would skip the remaining steps.
            whole = runInTheChange(std::move(photos)) && whole;
        }
        for (IPelna* sheet : childrenOfType(sheetFolder, DATASHEET_FILE)) {
            if (!FileRegister::getVirtualFile(sheet, false))
                whole = runInTheChange(FileRegister::placeHolderCommand(sheet, 0)) && whole;
            if (!FileRegister::getSenderFolder(sheet))
                whole = runInTheChange(FileRegister::storeFolderCommand(sheet, FileRegister::storeFolderName(sheet), 0)) &&
                        whole;
        }
    }
    // The folders name the result lists the soil-test folder holds, as 1.20's registrations do.
    return renewResultListNames() && whole;
}

}  // namespace rules_soiltest_120
