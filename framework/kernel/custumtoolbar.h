#pragma once
#include "platform/mfc/ccontrolbar.h"

namespace veltro {

// The toolbar class of the framework's toolbars.
class CustumToolBar : public CToolBar {
public:
    CustumToolBar() = default;
};

}  // namespace veltro
