#pragma once
// The design edition's renumbering (32819): while the file list shows drawing
// entries, the drawings of the project's drawing folder are numbered in tree
// order, not in list order; any other list is numbered as the framework does.

#include "framework/controllers/renumberdatacontroller.h"

namespace brisco {
class IPelna;
}

namespace tarnel {

class RenumberDrawController : public veltro::RenumberDataController {
public:
    explicit RenumberDrawController(unsigned productId) : veltro::RenumberDataController(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    veltro::Controller* clone() override { return new RenumberDrawController(getProductID()); }
    bool action(void* extra) override;

protected:
    // The first drawing folder of the project tree, main nodes only; null without one.
    virtual brisco::IPelna* getBaseFolder();
};

}  // namespace tarnel
