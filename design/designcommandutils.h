#pragma once
#include "framework/kernel/commandutils.h"

namespace tarnel {

// Manager 101 of the design edition: the framework's command factory, with
// the edition's own new-project and tree context-menu commands.
class DesignCommandUtils : public veltro::CommandUtils {
public:
    explicit DesignCommandUtils(brisco::MANAGER_TYPE type);
    ~DesignCommandUtils() override;

    veltro::ICommand* createCommand(unsigned id) override;
};

}  // namespace tarnel
