#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// Turns a right click in a view into the view's context-menu command for the
// object of the view's selection, while the keyboard focus is in the view.
class ContextMenuController : public Controller {
public:
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // `point` is the screen position of the click.
    virtual bool action(void* point);
    virtual unsigned getCommandID() = 0;

protected:
    explicit ContextMenuController(unsigned productId) : Controller(productId) {}
};

}  // namespace veltro
