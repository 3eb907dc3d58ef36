#pragma once
// 24784: the thumbnail window of the thumbnail folder selected in the tree, or of the folder of
// a file selected in one.

#include "framework/kernel/controller.h"

namespace veltro {

class ThumbNailController : public Controller {
public:
    explicit ThumbNailController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    bool action();

protected:
    virtual bool onUpdateThumbNail(CCmdUI* cmdUI);
};

}  // namespace veltro
