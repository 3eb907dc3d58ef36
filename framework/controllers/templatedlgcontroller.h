#pragma once
// 24586 opens the template dialog; the dialog's messages become notifications
// of their own id for its subject (32812 wraps the folder's type as "PelnaID").

#include "framework/kernel/controller.h"

namespace veltro {

class TemplateDlgController : public Controller {
public:
    explicit TemplateDlgController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onTemplate();
    virtual bool onNotify(unsigned id, void* extra);
};

}  // namespace veltro
