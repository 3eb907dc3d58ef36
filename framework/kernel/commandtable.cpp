#include "framework/kernel/commandtable.h"

#include <iterator>

#include "framework/kernel/appreceivers.h"
#include "framework/kernel/defaultcommand.h"

namespace veltro {

namespace {

template <typename T>
ICommand* make(COMMAND_TYPE type)
{
    return new T(type);
}

const CommandTableEntry table[] = {
    {24581, false, &make<AppCloseCommand>},
    {25177, false, &make<AllWndCloseCommand>},
    {25277, false, &make<modinfoCommand>},
    {25278, false, &make<HelpOpenCommand>},
    {25279, false, &make<FAQCommand>},
    {DefaultCommand::COMMAND_ID, false, &make<DefaultCommand>},
    {32770, false, &make<CloseCommand>},
    {32857, false, &make<GetResourceCommand>},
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
