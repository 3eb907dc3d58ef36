/*
 * Runs and undoes commands. A plain command creates a receiver, lets it act and drops it, and undo
 * plays back the records kept in its MacroMement. A macro has no receiver: it runs its children in
 * order, stops at the first failure and undoes them in reverse. Records move between commands
 * through transmit, which puts the newer ones in front so that undo meets the newest first.
 */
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
    // The receiver is still set here only if an exception left execute before deleteReceiver ran.
    delete m_receiver;
    delete m_mement;
    delete m_parameter;
}

// A missing receiver raises, while a receiver whose action fails gives false. Progress advances
// only after success.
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
    // A refused record raises instead of returning false, so a false from unexecute does not come
    // from this class's own records.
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
    // The bag is stored before it is bound, so the command already owns it if bindCommand throws.
    m_parameter = bag;
    if (bag)
        bag->bindCommand(this, m_type);
}

MacroMement* ICommand::getMement()
{
    return m_mement;
}

// The command owns the new records from here on; the caller takes over the returned ones, which
// the destructor no longer reaches.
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

// Hands this command's records to `other`. An exception on the way is turned into false.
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
    // Cleared so that the destructor does not delete the receiver a second time.
    m_receiver = nullptr;
    return true;
}

MacroCommand::MacroCommand(COMMAND_TYPE type) : ICommand(type) {}

MacroCommand::~MacroCommand()
{
    for (ICommand* child : m_children)
        delete child;
}

// MacroCommand::execute never asks for a receiver; ICommand::execute would raise on this null.
Reciver* MacroCommand::createReceiver()
{
    return nullptr;
}

// Records handed to the macro itself while a child runs belong to that child: they go in front of
// the child's own, so that one undo takes them back between the children that ran after and
// before it.
bool MacroCommand::execute()
{
    for (ICommand* child : m_children) {
        bool done = false;
        try {
            ExecutingScope scope(child);
            done = child->execute();
        } catch (const brisco::PelnaCoreException&) {
            done = false;
        }
        // Done even when the child failed, so that records of its partial work stay with it and
        // not with the macro.
        if (!getMement()->empty() && !child->getMement()->transmit(*getMement()))
            return false;
        if (!done)
            return false;
    }
    return true;
}

// Records handed to the macro after its children ran are the newest: they go first.
bool MacroCommand::unexecute()
{
    ICommand::unexecute();  // throws when a record refuses
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        ExecutingScope scope(*it);
        if (!(*it)->unexecute())
            return false;
    }
    return true;
}

// An unnamed macro goes by its first child's name. The reference is then to the child's own
// string, so writing through it renames the child.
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

// The macro's own records, the newest, go last, so that they end in front.
bool MacroCommand::releaseMement(ICommand& other)
{
    try {
        // Each transfer goes in front of the last: children A and B and the macro's own records M
        // end up in `other` as M, B, A.
        for (ICommand* child : m_children) {
            if (!child->releaseMement(other))
                return false;
        }
    } catch (...) {
        return false;
    }
    return ICommand::releaseMement(other);
}

// The macro takes ownership and deletes the command in its destructor. Null is refused, which
// keeps the child list free of nulls.
ICommand* MacroCommand::appendCommand(ICommand* command)
{
    if (!command)
        return nullptr;
    m_children.push_back(command);
    return command;
}

// A command put in front runs first and is undone last.
ICommand* MacroCommand::appendFrontCommand(ICommand* command)
{
    if (!command)
        return nullptr;
    m_children.push_front(command);
    return command;
}

// Adds to the list without clearing it. The macro keeps ownership, and a nested macro appears as
// one entry.
void MacroCommand::getCommandList(std::list<ICommand*>& commands)
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (*it)
            commands.push_back(*it);
    }
}

}  // namespace veltro
