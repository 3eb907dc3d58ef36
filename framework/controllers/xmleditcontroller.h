#pragma once
// Copy, cut and paste of the views that show management-file data, while the
// keyboard focus is in the view: a cut or a paste is one macro of element
// updates, so one undo takes all of it back.

#include "framework/kernel/controller.h"

namespace veltro {

class XMLObserver;

class XMLEditController : public Controller {
public:
    explicit XMLEditController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new XMLEditController(getProductID()); }

    virtual bool onCopy();
    virtual bool onCut();
    virtual bool onPaste();
    virtual bool onUpdateCopy(CCmdUI* cmdUI);
    virtual bool onUpdateCut(CCmdUI* cmdUI);
    virtual bool onUpdatePaste(CCmdUI* cmdUI);

private:
    XMLObserver* observer();
};

}  // namespace veltro
