#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// Edit > Undo (24680) and the items of the undo button's drop-down list
// (25377 onwards: the n-th item undoes the n newest commands).
class UndoController : public Controller {
public:
    static constexpr unsigned UNDO = 24680;
    static constexpr unsigned LIST_FIRST = 25376;
    static constexpr unsigned LIST_LAST = 25475;

    explicit UndoController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool action();
    virtual bool onUndoListMenu(unsigned id);
    virtual bool onUpdateUndo(CCmdUI* cmdUI);
};

// Edit > Redo (24681) and the redo button's drop-down list (25477 onwards).
class RedoController : public Controller {
public:
    static constexpr unsigned REDO = 24681;
    static constexpr unsigned LIST_FIRST = 25476;
    static constexpr unsigned LIST_LAST = 25575;

    explicit RedoController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool action();
    virtual bool onRedoListMenu(unsigned id);
    virtual bool onUpdateRedo(CCmdUI* cmdUI);
};

}  // namespace veltro
