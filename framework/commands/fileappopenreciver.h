#pragma once
// Command 24778: opens a registered file with the application the desktop
// associates with it; a kind no application here is associated with is told so.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class FileAppOpenReciver : public Reciver {
public:
    FileAppOpenReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

using FileAppOpenCommand = ReceiverCommand<FileAppOpenReciver>;

}  // namespace veltro
