#pragma once
// The replace command (24686): the replace dialog for the chosen folder; each
// replacement it makes is an undoable element update of its own.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class ReplaceReciver : public Reciver {
public:
    ReplaceReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

using ReplaceCommand = ReceiverCommand<ReplaceReciver>;

}  // namespace veltro
