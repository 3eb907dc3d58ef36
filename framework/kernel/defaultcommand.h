#pragma once
#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

// The command whose work is a change notification of its own bag.
class DefaultCommand : public ICommand {
public:
    static constexpr unsigned COMMAND_ID = 32768;

    explicit DefaultCommand(COMMAND_TYPE type);

    Reciver* createReceiver() override;
    virtual bool setCmdType(COMMAND_TYPE type);

    class DefaultReceiver : public Reciver {
    public:
        DefaultReceiver(MacroMement* records, CommandParameter* bag);
        bool action() override;
    };
};

}  // namespace veltro
