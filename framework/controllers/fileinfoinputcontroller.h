#pragma once
// The requests to refresh the file-information text of the folder tree: of
// one object (32842), of the objects of one schema section (32843, its
// "ScetionType") and of every row (32844).

#include "framework/kernel/controller.h"

namespace veltro {

class FileInfoInputController : public Controller {
public:
    explicit FileInfoInputController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileInfoInputController(getProductID()); }

    // The first two take the request's bag.
    virtual bool onShowF(void* parameter);
    virtual bool onShowS(void* parameter);
    virtual bool onShowA();
};

}  // namespace veltro
