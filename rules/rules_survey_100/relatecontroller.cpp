#include "rules/rules_survey_100/relatecontroller.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "platform/mfc/ccmdtarget.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

RelateController::RelateController(unsigned productId) : Controller(productId) {}

RelateController::~RelateController() = default;

int RelateController::OnCommand(unsigned, void*)
{
    return 0;
}

int RelateController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return onUpdate(cmdUI);
}

veltro::Controller* RelateController::clone()
{
    return new RelateController(getProductID());
}

int RelateController::onUpdate(CCmdUI* cmdUI)
{
    if (!cmdUI || cmdUI->m_nID != RELATE_COMMAND)
        return 0;
    try {
        brisco::TreeNode* selected = veltro::TreeController::getSelectNode();
        brisco::IPelna* object = selected ? selected->getReference() : nullptr;
        if (!object || !isSurveyObject(object->getType().pelnaID))
            return 0;
    } catch (...) {
        return 0;
    }
    cmdUI->Enable(FALSE);
    return 1;
}

}  // namespace rules_survey_100
