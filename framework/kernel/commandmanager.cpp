#include "framework/kernel/commandmanager.h"

#include "framework/kernel/commandstack.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/reversal.h"

namespace veltro {

CommandManager::CommandManager(brisco::MANAGER_TYPE type)
    : PelnaManager(type), m_ownStack(std::make_unique<CommandStack>(CAPACITY)), m_activeStack(m_ownStack.get())
{
}

CommandManager::~CommandManager()
{
    deleteData();
}

bool CommandManager::deleteData()
{
    if (m_activeStack == m_ownStack.get())
        m_activeStack = nullptr;
    m_ownStack.reset();
    return true;
}

bool CommandManager::clear()
{
    if (!deleteData())
        return false;
    m_ownStack = std::make_unique<CommandStack>(CAPACITY);
    m_activeStack = m_ownStack.get();
    return true;
}

void CommandManager::ruleModuleUnloading(unsigned productId)
{
    if (productId == getType().productID)
        clear();
}

bool CommandManager::registerCommand(ICommand* command)
{
    try {
        m_activeStack->push(command);
    } catch (...) {
        return false;
    }
    return true;
}

CommandStack* CommandManager::setActiveStack(CommandStack* stack)
{
    CommandStack* previous = m_activeStack;
    m_activeStack = stack;
    return previous;
}

namespace {

// Runs one undo or redo step inside the command state, so that the end
// notification follows it and a failure still ends the state. A command processed while the
// step runs is nested in it (a redone macro's child runs one again) instead of going on the
// stack by itself, which would clear the redo side and the step with it. An undo is whole or
// none (undoWhole): a refused one has put back what it undid before the notification.
bool runStep(ICommand* command, bool redo)
{
    CommandState& state = CommandState::getInstance();
    bool done = false;
    try {
        state.begin(command);
        {
            ExecutingScope scope(command);
            done = redo ? command->execute() : undoWhole(*command);
        }
        state.end(command);
        if (done)
            command->registStack(redo);
    } catch (...) {
        try {
            state.end(command);
        } catch (...) {
        }
        return false;
    }
    return done;
}

}  // namespace

bool CommandManager::undo()
{
    if (!m_activeStack)
        return false;
    ICommand* command = m_activeStack->undo();
    if (!command)
        return false;
    if (runStep(command, false))
        return true;
    // A refused step was not undone: it stays the next one to undo, with all its records.
    m_activeStack->redo();
    return false;
}

bool CommandManager::redo()
{
    if (!m_activeStack)
        return false;
    ICommand* command = m_activeStack->redo();
    if (!command)
        return false;
    if (runStep(command, true))
        return true;
    // A refused step was not redone: what it did is taken back, and it stays the next one to
    // redo, without records, as an undone step is.
    rollBack(*command);
    delete command->setMement(new MacroMement);
    m_activeStack->undo();
    return false;
}

unsigned CommandManager::getUndoList(std::list<std::string>& names)
{
    names.clear();
    if (!m_activeStack)
        return 0;
    for (ICommand* command : m_activeStack->undoSide())
        names.push_front(command->getName());
    return static_cast<unsigned>(names.size());
}

unsigned CommandManager::getRedoList(std::list<std::string>& names)
{
    names.clear();
    if (!m_activeStack)
        return 0;
    for (ICommand* command : m_activeStack->redoSide())
        names.push_front(command->getName());
    return static_cast<unsigned>(names.size());
}

unsigned CommandManager::getUndoListCount()
{
    return m_activeStack ? static_cast<unsigned>(m_activeStack->undoSide().size()) : 0;
}

unsigned CommandManager::getRedoListCount()
{
    return m_activeStack ? static_cast<unsigned>(m_activeStack->redoSide().size()) : 0;
}

}  // namespace veltro
