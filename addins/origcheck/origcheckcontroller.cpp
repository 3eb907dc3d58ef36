/*
 * Enables and serves the add-in's one menu command. Both paths begin at the node selected in the
 * tree: the update path greys the command unless the object behind the node has a file with a
 * checkable name, and the command path puts that object into the parameter bag as the target of
 * the run. The selection is read afresh each time, so the command path makes its own null checks
 * and does not rely on an earlier update.
 */
#include "addins/origcheck/origcheckcontroller.h"

#include "addins/frame/addincommandrun.h"
#include "addins/origcheck/origchecktargets.h"
#include "addins/origcheck/origcheckids.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/ccmdtarget.h"

namespace OrgCheck {

int origcheckController::OnCommand(unsigned id, void*)
{
    // Another id gives 0 without calling action.
    return id == ORGCHECK_COMMAND && action() ? 1 : 0;
}

int origcheckController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != ORGCHECK_COMMAND)
        return 0;
    return onUpdateOrgCheck(cmdUI) ? 1 : 0;
}

bool origcheckController::onUpdateOrgCheck(CCmdUI* cmdUI)
{
    bool enable = false;
    // An exception from the tree or from listing the files greys the command instead of leaving
    // the update handler.
    try {
        brisco::TreeNode* node = veltro::TreeController::getSelectNode();
        enable = node && canStartOrgCheck(node->getReference());
    } catch (...) {
        enable = false;
    }
    cmdUI->Enable(enable);
    return true;
}

bool origcheckController::canStartOrgCheck(brisco::IPelna* object)
{
    if (!object)
        return false;
    // One file with a checkable name is enough, so the loop ends at the first; an object without
    // files gives false.
    for (brisco::PelnaRealFile* file : targetFiles(object)) {
        if (checkFileExt(fileNameOf(*file)))
            return true;
    }
    return false;
}

bool origcheckController::checkFileExt(const std::string& name)
{
    return isTargetName(name);
}

bool origcheckController::action()
{
    // The run's own outcome is reported by the command utilities; the menu command was served.
    addinframe::runAddInCommand(*this, ORGCHECK_COMMAND, addinframe::RunMode::Process,
                                       [](veltro::CommandParameter& bag) {
                                           brisco::TreeNode* node = veltro::TreeController::getSelectNode();
                                           brisco::IPelna* object = node ? node->getReference() : nullptr;
                                           // No selection and a node without an object end alike:
                                           // the bag gets no target and the answer is false.
                                           if (!object)
                                               return false;
                                           bag.setTarget(object);
                                           return true;
                                       });
    return true;
}

}  // namespace OrgCheck
