#include "framework/kernel/commandtable.h"

#include <iterator>

#include "framework/kernel/defaultcommand.h"

namespace veltro {

namespace {

template <typename T>
ICommand* make(COMMAND_TYPE type)
{
    return new T(type);
}

const CommandTableEntry table[] = {
    {DefaultCommand::COMMAND_ID, false, &make<DefaultCommand>},
};

}  // namespace

const CommandTableEntry* findBuiltInCommand(unsigned id)
{
    for (const CommandTableEntry& entry : table) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

}  // namespace veltro
