/*
 * Swaps a stack owned by this object into the command manager and swaps the earlier one back on
 * destruction. The manager only points to the owned stack, so this object must live as long as the
 * stack is active.
 */
#include "framework/commands/dialogcommandstack.h"

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::NO_LIMIT;
}  // namespace

DialogCommandStack::~DialogCommandStack()
{
    // Switches back before the delete, so that the manager does not go on using a freed stack.
    if (m_previous) {
        if (auto* commands = dynamic_cast<CommandManager*>(brisco::CoreMain::getManager(
                {brisco::CoreMain::getActiveProductID(), CommandManager::MANAGER_ID})))
            commands->setActiveStack(m_previous);
    }
    delete m_stack;
}

void DialogCommandStack::open()
{
    auto* commands = getManagerAs<CommandManager>();
    delete m_stack;
    m_stack = new CommandStack(NO_LIMIT);
    CommandStack* previous = commands->setActiveStack(m_stack);
    // A second open gets this object's own earlier stack back here, so the first result is kept.
    if (!m_previous)
        m_previous = previous;
}

bool DialogCommandStack::cancel()
{
    try {
        auto* commands = getManagerAs<CommandManager>();
        while (m_stack && !m_stack->empty()) {
            // The undo works on whichever stack is active, so the size tells whether it hit this
            // one: 3 then 2 goes on, 3 then 3 stops a loop that would not end.
            const std::size_t before = m_stack->undoSide().size();
            commands->undo();
            // Another stack was made active meanwhile: nothing here can be undone.
            if (m_stack->undoSide().size() == before)
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool DialogCommandStack::clearPrevious()
{
    return m_previous ? m_previous->clear() : true;
}

}  // namespace veltro
