// A module that serves extension commands, as add-ins and rule modules do.

#include <stdexcept>

#include "framework/kernel/defaultcommand.h"

extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    if (commandId == 25081)
        throw std::runtime_error("no such command");
    return new veltro::DefaultCommand({1009, commandId, 0});
}
