#pragma once

#include "framework/kernel/icommand.h"

namespace OrgCheck {

// Command 25092: its receiver runs the check.
class origcheckCommand : public veltro::ICommand {
public:
    explicit origcheckCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

}  // namespace OrgCheck
