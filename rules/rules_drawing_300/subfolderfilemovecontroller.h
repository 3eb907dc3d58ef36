#pragma once
// Command 36877 "ファイル移動": dialog 103 rearranges the drawings between the DRAWING folder and
// its sub-folders as one undoable macro of moves. It also empties the master of added drawing
// types when the project closes.

#include "framework/kernel/controller.h"
#include "rules/rules_drawing_300/menucomponent.h"

namespace rules_drawing_300 {

class SubfolderFileMoveController : public veltro::Controller, public MenuComponent {
public:
    explicit SubfolderFileMoveController(unsigned productId);
    ~SubfolderFileMoveController() override;

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // Always false, so that the close goes on to the other controllers.
    virtual bool actionAppClose();

    bool onUpdate(CCmdUI* cmdUI);
    // Always true.
    bool action(void* extra);
};

}  // namespace rules_drawing_300
