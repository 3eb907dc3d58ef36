#pragma once
#include "framework/kernel/controllermanager.h"

namespace tarnel {

// Manager 104 of the design edition: its hidden window is the product's
// command target; the file list's renumbering is the edition's own.
class DesignControllerManager : public veltro::ControllerManager {
public:
    explicit DesignControllerManager(brisco::MANAGER_TYPE type);
    ~DesignControllerManager() override;

    veltro::Controller* createController(unsigned id, unsigned productId) override;
};

}  // namespace tarnel
