#pragma once
// The new project of the design edition: the framework's, with the edition's
// tree subject.

#include "framework/commands/newcreatereciver.h"

namespace tarnel {

class DesignNewCreateReciver : public veltro::NewCreateReciver {
public:
    using NewCreateReciver::NewCreateReciver;
    ~DesignNewCreateReciver() override;

protected:
    veltro::TreeSubject* createTreeSubject(unsigned productId) override;
};

class DesignNewCreateCommand : public veltro::NewCreateCommand {
public:
    explicit DesignNewCreateCommand(veltro::COMMAND_TYPE type) : veltro::NewCreateCommand(type) {}
    veltro::Reciver* createReceiver() override;
};

}  // namespace tarnel
