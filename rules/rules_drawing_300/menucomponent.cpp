/*
 * Trims the tree's context menu to the clicked object: updateTreeMenu finds the selected node and
 * its menu, and adjustTreeMenu removes the commands that do not fit.
 */
#include "rules/rules_drawing_300/menucomponent.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/menuseparators.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cmenu.h"
#include "platform/win/menu.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

namespace {

// An id that the menu does not hold leaves it unchanged.
void removeItem(HMENU menu, UINT id)
{
    ::RemoveMenu(menu, id, MF_BYCOMMAND);
}

}  // namespace

bool MenuComponent::adjustTreeMenu(brisco::IPelna* object, HMENU menu)
{
    if (object && object->hasRole(brisco::ROLE_FOLDER)) {
        const unsigned type = typeOf(object);
        if (type == DRAWING_FOLDER) {
            removeItem(menu, CMD_SUBFOLDER_REMOVE);
            return true;
        }
        if (type == DRAWING_SUBFOLDER) {
            removeItem(menu, CMD_SUBFOLDER_ADD);
            return true;
        }
    }
    // Reached by every other object, a folder of another type included; only here does the move
    // command go too and are the separators tidied.
    removeItem(menu, CMD_SUBFOLDER_REMOVE);
    removeItem(menu, CMD_SUBFOLDER_ADD);
    removeItem(menu, CMD_FILE_MOVE);
    veltro::tidyMenuSeparators(menu);
    return true;
}

bool MenuComponent::updateTreeMenu(CCmdUI* cmdUI)
{
    // An exception becomes false, so none reaches the menu update that called.
    try {
        brisco::TreeNode* node = veltro::TreeController::getSelectNode();
        if (!node || !cmdUI || !cmdUI->m_pMenu || !cmdUI->m_pMenu->m_hMenu)
            return false;
        return adjustTreeMenu(node->getReference(), cmdUI->m_pMenu->m_hMenu);
    } catch (...) {
        return false;
    }
}

}  // namespace rules_drawing_300
