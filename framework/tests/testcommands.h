#pragma once
// Commands whose receivers do what a test tells them and leave a trace.

#include <string>
#include <vector>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/reciver.h"

namespace fwtest {

struct Trace {
    std::vector<std::string> events;
    int alive = 0;  // commands not yet deleted
};

// Reverses nothing but says it ran.
class TraceMement : public veltro::Mement {
public:
    TraceMement(Trace* trace, std::string name, bool succeeds = true)
        : m_trace(trace), m_name(std::move(name)), m_succeeds(succeeds)
    {
    }
    bool action() override
    {
        m_trace->events.push_back("undo " + m_name);
        return m_succeeds;
    }

private:
    Trace* m_trace;
    std::string m_name;
    bool m_succeeds;
};

class TraceCommand : public veltro::ICommand {
public:
    TraceCommand(veltro::COMMAND_TYPE type, Trace* trace, std::string name, bool succeeds = true, bool notify = false)
        : ICommand(type), m_trace(trace), m_label(std::move(name)), m_succeeds(succeeds), m_notify(notify)
    {
        setName(m_label);
        ++m_trace->alive;
    }
    ~TraceCommand() override { --m_trace->alive; }
    // Whether the next runs of the command (a redo) succeed.
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }

    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(TraceCommand* command)
            : Reciver(command->getMement(), command->getParameter()), m_command(command)
        {
        }
        bool action() override
        {
            m_command->m_trace->events.push_back("do " + m_command->m_label);
            getMement()->appendMement(new TraceMement(m_command->m_trace, m_command->m_label));
            if (!m_command->m_succeeds)
                return false;
            return m_command->m_notify ? Reciver::action() : true;
        }

    private:
        TraceCommand* m_command;
    };

    Trace* m_trace;
    std::string m_label;
    bool m_succeeds;
    bool m_notify;
};

// A command of the given id and undo flag with its own bag.
inline TraceCommand* makeCommand(Trace& trace, const std::string& name, unsigned id, bool undo,
                                 bool succeeds = true, bool notify = false)
{
    const veltro::COMMAND_TYPE type{1009, id, undo ? 1u : 0u};
    auto* command = new TraceCommand(type, &trace, name, succeeds, notify);
    command->setParameter(new veltro::CommandParameter(type));
    return command;
}

}  // namespace fwtest
