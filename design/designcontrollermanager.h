#pragma once
#include "framework/kernel/controllermanager.h"

namespace tarnel {

// Manager 104 of the design edition: its hidden window is the product's
// command target.
class DesignControllerManager : public veltro::ControllerManager {
public:
    explicit DesignControllerManager(brisco::MANAGER_TYPE type);
    ~DesignControllerManager() override;
};

}  // namespace tarnel
