#include "framework/controllers/virtualfilecontroller.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::VIRTUAL_FILE_REGISTER;
constexpr unsigned REGISTER_OF = 2;
constexpr unsigned REGISTER_NONE = 3;

PelnaTypeMasterOperator virtualFileTypes(unsigned productId)
{
    return PelnaTypeMasterOperator(
        getManagerAs<CommonMasterManager>()->getMaster({productId, MT_PELNATYPE}), false);
}

}  // namespace

int VirtualFileController::OnCommand(unsigned id, void* extra)
{
    return id == VIRTUAL_FILE_REGISTER && createFile(extra) ? 1 : 0;
}

int VirtualFileController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == VIRTUAL_FILE_REGISTER && onUpdateVirtualFile(cmdUI) ? 1 : 0;
}

bool VirtualFileController::createFile(void*)
{
    TreeNode* node = TreeController::getSelectNode();
    if (!node || !node->getReference())
        return true;
    auto* bag = new CommandParameter({getProductID(), VIRTUAL_FILE_REGISTER, 1});
    bag->setTarget(node->getReference());
    processCommandWithParameter(VIRTUAL_FILE_REGISTER, bag);
    return true;
}

bool VirtualFileController::judgeFolderType(IPelna* folder)
{
    PelnaTypeMasterOperator types = virtualFileTypes(getProductID());
    if (!types.initData())
        return false;
    const unsigned type = folder->getType().pelnaID;
    const unsigned own = types.getIndexByData(types.getPelnaType(type));
    unsigned count = 0;
    for (unsigned i = own + 1; own && i <= types.getCount(); ++i) {
        MasterData entry = types.indexOf(i);
        if (entry.getParam(PelnaTypeMasterOperator::PRT_PARENTID).toUInt() == type &&
            (entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & ROLE_VIRTUALFILE))
            ++count;
    }
    return count == 1;
}

bool VirtualFileController::onUpdateVirtualFile(CCmdUI* cmdUI)
{
    try {
        TreeNode* node = TreeController::getSelectNode();
        IPelna* folder = node ? node->getReference() : nullptr;
        if (!folder) {
            cmdUI->Enable(FALSE);
            return true;
        }
        if (!folder->hasRole(ROLE_FOLDER) || !judgeFolderType(folder)) {
            cmdUI->SetText(loadFrameworkString(REGISTER_NONE).c_str());
            cmdUI->Enable(FALSE);
            return true;
        }
        PelnaTypeMasterOperator types = virtualFileTypes(getProductID());
        if (!types.initData())
            return false;
        const unsigned own = types.getIndexByData(types.getPelnaType(folder->getType().pelnaID));
        for (unsigned i = own + 1; i <= types.getCount(); ++i) {
            MasterData entry = types.indexOf(i);
            if (entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & ROLE_VIRTUALFILE) {
                cmdUI->Enable(TRUE);
                cmdUI->SetText(formatString(loadFrameworkString(REGISTER_OF).c_str(),
                                            entry.getParam(PelnaTypeMasterOperator::PRT_NAME).toString().c_str())
                                   .c_str());
                return true;
            }
        }
        return true;
    } catch (...) {
        cmdUI->Enable(FALSE);
        return true;
    }
}

}  // namespace veltro
