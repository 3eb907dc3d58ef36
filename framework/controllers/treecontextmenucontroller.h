#pragma once
// Turns a right click in the folder tree into the tree context-menu command
// for the object under the mouse, while the tree has the keyboard focus.

#include "framework/kernel/controller.h"

namespace veltro {

class TreeContextMenuController : public Controller {
public:
    static constexpr unsigned COMMAND_ID = 28672;

    explicit TreeContextMenuController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // Takes the request's bag: the command owns it, or it is deleted here
    // when no object lies under the click.
    bool action(void* parameter);
};

}  // namespace veltro
