#pragma once
// A step on the active command stack whose undo is refused, as the undo of a removal is when the
// file it would put back cannot be written: the stack keeps it, and everything older with it.

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"

namespace apptest {

class RefusedUndo : public veltro::ICommand
{
public:
    explicit RefusedUndo(veltro::COMMAND_TYPE type) : ICommand(type) { getMement()->appendMement(new Refusing); }
    veltro::Reciver* createReceiver() override { return nullptr; }

    // Puts such a step on the product's active stack.
    static bool push(veltro::CommandManager& commands, unsigned product)
    {
        auto* step = new RefusedUndo({product, 24684, 1});
        if (commands.registerCommand(step))
            return true;
        delete step;
        return false;
    }

private:
    class Refusing : public veltro::Mement
    {
    public:
        bool action() override { return false; }
    };
};

}  // namespace apptest
