#include "framework/controllers/thumbnailcontroller.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::THUMBNAIL;
}

int ThumbNailController::OnCommand(unsigned id, void*)
{
    return id == THUMBNAIL && action() ? 1 : 0;
}

int ThumbNailController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != THUMBNAIL)
        return 0;
    onUpdateThumbNail(cmdUI);
    return 1;
}

bool ThumbNailController::action()
{
    brisco::TreeNode* node = nullptr;
    try {
        node = TreeController::getSelectNode();
    } catch (...) {
        return true;
    }
    if (!node || !node->getReference())
        return true;
    auto* bag = new CommandParameter({getProductID(), THUMBNAIL, 0});
    bag->setTarget(node->getReference());
    inProcessCommandWithParameter(THUMBNAIL, bag);
    return true;
}

bool ThumbNailController::onUpdateThumbNail(CCmdUI* cmdUI)
{
    try {
        brisco::TreeNode* node = TreeController::getSelectNode();
        cmdUI->Enable(node && node->getReference() && node->getReference()->hasRole(brisco::ROLE_THUMBNAILFOLDER)
                          ? TRUE
                          : FALSE);
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
    return true;
}

}  // namespace veltro
