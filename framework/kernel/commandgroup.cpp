#include "framework/kernel/commandgroup.h"

#include <vector>

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"

namespace veltro {

CommandGroup::CommandGroup(unsigned macroId, const std::string& name)
    : m_commands(getManagerAs<CommandManager>()),
      m_macro(createMacroCommandWithParameter(macroId, true)), m_stack(std::make_unique<CommandStack>())
{
    if (!m_macro)
        throw brisco::PelnaCoreException();
    m_macro->setName(name);
    m_previous = m_commands->setActiveStack(m_stack.get());
}

CommandGroup::~CommandGroup()
{
    close();
}

void CommandGroup::close()
{
    if (!m_stack)
        return;
    m_commands->setActiveStack(m_previous);
    std::vector<ICommand*> gathered = m_stack->takeAll();
    m_stack.reset();
    if (gathered.empty())
        return;
    if (gathered.size() == 1) {
        if (!m_commands->registerCommand(gathered.front()))
            delete gathered.front();
        return;
    }
    for (ICommand* command : gathered)
        m_macro->appendCommand(command);
    MacroCommand* macro = m_macro.release();
    if (m_commands->registerCommand(macro))
        macro->registStack(true);
    else
        delete macro;
}

}  // namespace veltro
