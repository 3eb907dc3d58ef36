#pragma once
// 32826 from the file-registering receivers: the template of the new object's record type is
// applied to it (the command takes over the request's bag), and the request's lent answer says
// whether it was.

#include "framework/kernel/controller.h"

namespace veltro {

class TemplateApplyController : public Controller {
public:
    explicit TemplateApplyController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

protected:
    virtual bool onTemplateApply(void* extra);
};

}  // namespace veltro
