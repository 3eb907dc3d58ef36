/*
 * Holds undoable commands on two sides, newest out first, and owns whatever stands on either. A
 * new command goes on the undo side and empties the redo side; undo and redo only move one command
 * across and return it, still owned here, so running it is left to the caller. Commands given out
 * by pop, takeAll or release belong to the caller.
 */
#include "framework/kernel/commandstack.h"

#include <limits>

#include "framework/kernel/icommand.h"

namespace veltro {

CommandStack::CommandStack() : CommandStack(std::numeric_limits<unsigned>::max()) {}

CommandStack::CommandStack(unsigned capacity) : m_capacity(capacity) {}

CommandStack::~CommandStack()
{
    clear();
}

void CommandStack::push(ICommand* command)
{
    // With a capacity of 2 and two commands held, a third push deletes the oldest first, so two
    // remain.
    if (m_undo.size() >= m_capacity)
        delete m_undo.popBottom();  // throws ReadEmptyStack for a stack of capacity 0
    m_undo.push(command);
    clearRedoStack();
}

ICommand* CommandStack::undo()
{
    if (m_undo.empty())
        return nullptr;
    ICommand* command = m_undo.pop();
    m_redo.push(command);
    return command;
}

ICommand* CommandStack::redo()
{
    if (m_redo.empty())
        return nullptr;
    ICommand* command = m_redo.pop();
    m_undo.push(command);
    return command;
}

ICommand* CommandStack::pop()
{
    return m_undo.empty() ? nullptr : m_undo.pop();
}

bool CommandStack::clear()
{
    try {
        while (!m_undo.empty())
            delete m_undo.pop();
        clearRedoStack();
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<ICommand*> CommandStack::takeAll()
{
    std::vector<ICommand*> commands;
    commands.reserve(m_undo.size());
    while (!m_undo.empty())
        commands.push_back(m_undo.popBottom());
    clearRedoStack();
    return commands;
}

CommandStack::Side CommandStack::release(ICommand* command)
{
    if (m_undo.remove(command))
        return Side::undo;
    if (m_redo.remove(command))
        return Side::redo;
    return Side::none;
}

// Unlike push, this neither checks the capacity nor empties the redo side, so the other commands
// stay as they were; with Side::none the command remains the caller's.
void CommandStack::keep(ICommand* command, Side side)
{
    if (side == Side::undo)
        m_undo.push(command);
    else if (side == Side::redo)
        m_redo.push(command);
}

void CommandStack::clearRedoStack()
{
    while (!m_redo.empty())
        delete m_redo.pop();
}

}  // namespace veltro
