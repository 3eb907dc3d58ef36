/*
 * Pops the tip first, then lets the base class handle the click.
 */
#include "framework/panes/treetooltipctrl.h"

namespace veltro {

void TreeToolTipCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    Pop();
    CToolTipCtrl::OnLButtonDown(flags, point);
}

}  // namespace veltro
