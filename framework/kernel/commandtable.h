#pragma once
#include "framework/kernel/commandtype.h"

namespace veltro {

class ICommand;

// One built-in command id of the framework library.
struct CommandTableEntry {
    unsigned id;
    bool undo;
    ICommand* (*create)(COMMAND_TYPE type);
};

// The entry of a built-in id, null for any other id.
const CommandTableEntry* findBuiltInCommand(unsigned id);

}  // namespace veltro
