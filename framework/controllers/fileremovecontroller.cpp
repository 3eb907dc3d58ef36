/*
 * Removes the object selected in the folder tree. The command runs through deleteFiles, which
 * reads the selection, settles a lock, asks for confirmation and then runs the removal as a
 * command; a refusal at either question ends it before a command is made. The menu state comes
 * from isDeleteEnable, which judges the node, the object's roles and its type's entry in the type
 * master. No selection is kept between calls, so it is read anew for the update and for the
 * command.
 */
#include "framework/controllers/fileremovecontroller.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/messagebox.h"

namespace veltro {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

using frameworkids::FILE_REMOVE;
// 61300 and 61216 are formatted with the object's name, while 61244 is shown as it stands.
constexpr unsigned ASK_NAMED_REMOVAL = 61300;
constexpr unsigned ASK_ROWS_REMOVAL = 61244;
constexpr unsigned ASK_LOCKED_REMOVAL = 61216;
// Bit 0 of "createtype": objects of the type are not removed from the tree.
constexpr unsigned KEEP_IN_TREE = 0x1;

}  // namespace

bool askFileRemoval(IPelna* object)
{
    const std::string text = object
        ? formatString(loadFrameworkString(ASK_NAMED_REMOVAL).c_str(), object->getName().c_str())
        : loadFrameworkString(ASK_ROWS_REMOVAL);
    return frameworkMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int FileRemoveController::OnCommand(unsigned id, void* extra)
{
    return id == FILE_REMOVE && deleteFiles(extra) ? 1 : 0;
}

int FileRemoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == FILE_REMOVE && onUpdateFileDelete(cmdUI) ? 1 : 0;
}

bool FileRemoveController::isRemove(IPelna* object)
{
    return askFileRemoval(object);
}

// True means stop: the object is locked and the answer was not Yes. A null or unlocked object
// gives false without a question.
bool FileRemoveController::isLock(IPelna* object)
{
    if (!object || !object->isLock())
        return false;
    const std::string text = formatString(loadFrameworkString(ASK_LOCKED_REMOVAL).c_str(), object->getName().c_str());
    if (frameworkMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return true;
    object->setLock(false);
    return false;
}

bool FileRemoveController::isDeleteEnable(TreeNode* node)
{
    IPelna* object = node ? node->getReference() : nullptr;
    // Removal is offered only at the object's main node, not at another node that refers to it.
    if (!object || object->getTreeMainRef() != node)
        return false;
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    if (!object->hasRole(brisco::ROLE_REALFILE) && !object->hasRole(brisco::ROLE_VIRTUALFILE))
        return false;
    // A create type of 3 gives 3 & 1 = 1 and blocks the removal; 2 gives 0 and allows it.
    return !(types.getCreateType(object->getType().pelnaID) & KEEP_IN_TREE);
}

ICommand* FileRemoveController::createRemoveCommnad(IPelna* object)
{
    if (!object)
        return nullptr;
    auto* bag = new CommandParameter({getProductID(), FILE_REMOVE, 0});
    bag->setTarget(object);
    ICommand* command = createCommandWithParameter(FILE_REMOVE, bag);
    // Without a command nothing has taken over the bag, so it is freed here.
    if (!command)
        delete bag;
    return command;
}

bool FileRemoveController::deleteFiles(void*)
{
    getManagerAs<CommandUtils>();
    TreeNode* node = TreeController::getSelectNode();
    IPelna* object = node ? node->getReference() : nullptr;
    if (!object)
        return false;
    // A kept lock returns false, so OnCommand gives 0; a No to the removal question below counts
    // as handled and gives 1.
    if (isLock(object))
        return false;
    if (!isRemove(object))
        return true;
    if (ICommand* command = createRemoveCommnad(object))
        runProcessCommand(command);
    return true;
}

bool FileRemoveController::onUpdateFileDelete(CCmdUI* cmdUI)
{
    TreeNode* node = TreeController::getObserver() ? TreeController::getSelectNode() : nullptr;
    // No tree observer or no selected node greys the item, and the update is still reported as
    // handled.
    cmdUI->Enable(node && isDeleteEnable(node) ? TRUE : FALSE);
    return true;
}

}  // namespace veltro
