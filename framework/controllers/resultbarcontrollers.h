#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// Shows or hides the result bar (24783) and passes on the announcement of a
// new result tab (32786), on which each tab sets up its list.
class ResultBarController : public Controller {
public:
    explicit ResultBarController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onViewResultBar();
    virtual bool onResultTabAdd(void* bag);
    virtual bool onUpdateoViewResultBar(CCmdUI* cmdUI);
};

// The right click of a result list (28676) shows the result context menu.
class ResultContextMenuController : public Controller {
public:
    explicit ResultContextMenuController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    bool action(void* bag);
};

}  // namespace veltro
