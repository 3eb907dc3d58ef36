#pragma once
#include "platform/mfc/ccontrolbar.h"

#include <string>

namespace veltro {

// The toolbar class of the framework's toolbars: tool tips and prompts are the command texts of
// the resource manager (the prompt the first line, the tool tip the second).
class CustumToolBar : public CToolBar {
public:
    CustumToolBar() = default;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
    BOOL SetStatusText(INT_PTR hit) override;

    // Line `line` of the resource manager's text of `command`, at most 255 bytes; empty when missing.
    static std::string commandLine(unsigned command, int line);
};

}  // namespace veltro
