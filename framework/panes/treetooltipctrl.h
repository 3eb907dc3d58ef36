#pragma once
// A tool tip that hides its tip as soon as it is clicked.

#include "platform/mfc/ctooltipctrl.h"

namespace veltro {

class TreeToolTipCtrl : public CToolTipCtrl {
protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
};

}  // namespace veltro
