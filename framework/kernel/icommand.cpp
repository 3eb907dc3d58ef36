#include "framework/kernel/icommand.h"

#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/reciver.h"

namespace veltro {

ICommand::ICommand(COMMAND_TYPE type) : m_type(type), m_mement(new MacroMement) {}

ICommand::~ICommand()
{
    delete m_receiver;
    delete m_mement;
    delete m_parameter;
}

bool ICommand::execute()
{
    m_receiver = createReceiver();
    if (!m_receiver)
        throw brisco::PelnaCoreException();
    if (!m_receiver->action()) {
        deleteReceiver();
        return false;
    }
    commandprogress::step();
    return deleteReceiver();
}

bool ICommand::unexecute()
{
    if (!getMement()->action())
        throw brisco::PelnaCoreException();
    return true;
}

std::string& ICommand::getName()
{
    return m_name;
}

void ICommand::setName(const std::string& name)
{
    m_name = name;
}

CommandParameter* ICommand::getParameter()
{
    return m_parameter;
}

void ICommand::setParameter(CommandParameter* bag)
{
    m_parameter = bag;
    if (bag)
        bag->bindCommand(this, m_type);
}

MacroMement* ICommand::getMement()
{
    return m_mement;
}

MacroMement* ICommand::setMement(MacroMement* records)
{
    MacroMement* previous = m_mement;
    m_mement = records;
    return previous;
}

void ICommand::registStack(bool onStack)
{
    m_onStack = onStack;
}

bool ICommand::isRegistStack()
{
    return m_onStack;
}

bool ICommand::releaseMement(ICommand& other)
{
    try {
        return other.getMement()->transmit(*getMement());
    } catch (...) {
        return false;
    }
}

bool ICommand::deleteReceiver()
{
    delete m_receiver;
    m_receiver = nullptr;
    return true;
}

MacroCommand::MacroCommand(COMMAND_TYPE type) : ICommand(type) {}

MacroCommand::~MacroCommand()
{
    for (ICommand* child : m_children)
        delete child;
}

Reciver* MacroCommand::createReceiver()
{
    return nullptr;
}

bool MacroCommand::execute()
{
    for (ICommand* child : m_children) {
        try {
            ExecutingScope scope(child);
            if (!child->execute())
                return false;
        } catch (const brisco::PelnaCoreException&) {
            return false;
        }
    }
    return true;
}

bool MacroCommand::unexecute()
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        ExecutingScope scope(*it);
        if (!(*it)->unexecute())
            return false;
    }
    return true;
}

std::string& MacroCommand::getName()
{
    std::string& own = ICommand::getName();
    if (!own.empty() || m_children.empty())
        return own;
    return m_children.front()->getName();
}

void MacroCommand::registStack(bool onStack)
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        (*it)->registStack(onStack);
    ICommand::registStack(onStack);
}

bool MacroCommand::releaseMement(ICommand& other)
{
    try {
        for (ICommand* child : m_children) {
            if (!child->releaseMement(other))
                return false;
        }
    } catch (...) {
        return false;
    }
    return true;
}

ICommand* MacroCommand::appendCommand(ICommand* command)
{
    if (!command)
        return nullptr;
    m_children.push_back(command);
    return command;
}

ICommand* MacroCommand::appendFrontCommand(ICommand* command)
{
    if (!command)
        return nullptr;
    m_children.push_front(command);
    return command;
}

void MacroCommand::getCommandList(std::list<ICommand*>& commands)
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (*it)
            commands.push_back(*it);
    }
}

}  // namespace veltro
