#pragma once
// The full data check (24877) on the data-check worker under the progress
// dialog, and the result tab's save, copy and clear commands, which are only
// the change notification.

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class DataCheckReciver : public Reciver {
public:
    DataCheckReciver(MacroMement* records, CommandParameter* bag);
    bool action() override;

protected:
    virtual bool onDataCheck();
    virtual bool onDefault();
};

class DataCheckCommand : public ICommand {
public:
    explicit DataCheckCommand(COMMAND_TYPE type);
    Reciver* createReceiver() override;
};

}  // namespace veltro
