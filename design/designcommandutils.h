#pragma once
#include "framework/kernel/commandutils.h"

namespace tarnel {

// Manager 101 of the design edition: the framework's command factory, under
// which the edition's own commands are made.
class DesignCommandUtils : public veltro::CommandUtils {
public:
    explicit DesignCommandUtils(brisco::MANAGER_TYPE type);
    ~DesignCommandUtils() override;
};

}  // namespace tarnel
