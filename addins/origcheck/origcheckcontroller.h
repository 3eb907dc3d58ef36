#pragma once
// Runs command 25092 on the node selected in the folder tree, and enables it
// while that node is a document to check or a folder holding one.

#include <string>

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
}

namespace OrgCheck {

class origcheckController : public veltro::Controller {
public:
    explicit origcheckController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onUpdateOrgCheck(CCmdUI* cmdUI);
    virtual bool canStartOrgCheck(brisco::IPelna* object);
    virtual bool checkFileExt(const std::string& name);

protected:
    bool action();
};

}  // namespace OrgCheck
