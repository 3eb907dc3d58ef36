#pragma once
#include <new>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/icommand.h"

namespace veltro {

// A command whose only behaviour is to make its receiver. A snapshotting
// command records its bag's value counts first, so that the receiver can roll
// back what it and the views add during the run.
template <typename R, bool Snapshot = false>
class ReceiverCommand : public ICommand {
public:
    explicit ReceiverCommand(COMMAND_TYPE type) : ICommand(type) {}

    Reciver* createReceiver() override
    {
        if (Snapshot && getParameter())
            getParameter()->transaction();
        return new (std::nothrow) R(getMement(), getParameter());
    }
};

}  // namespace veltro
