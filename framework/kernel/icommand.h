#pragma once
#include <list>
#include <string>

#include "framework/kernel/commandtype.h"

namespace veltro {

class CommandParameter;
class MacroMement;
class Reciver;

// One user operation: identity, name, parameter bag and the undo records its
// work leaves. Owns its bag, its records and, while executing, its receiver.
class ICommand {
public:
    virtual ~ICommand();
    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;

    virtual bool execute();
    virtual bool unexecute();
    virtual std::string& getName();
    virtual void setName(const std::string& name);
    virtual CommandParameter* getParameter();
    virtual void setParameter(CommandParameter* bag);
    virtual MacroMement* getMement();
    virtual MacroMement* setMement(MacroMement* records);
    virtual void registStack(bool onStack);
    virtual bool isRegistStack();
    virtual bool releaseMement(ICommand& other);
    virtual Reciver* createReceiver() = 0;
    virtual bool deleteReceiver();

    COMMAND_TYPE getType() const { return m_type; }
    bool isShowBusy() const { return m_showBusy; }
    void isShowBusy(bool show) { m_showBusy = show; }

protected:
    explicit ICommand(COMMAND_TYPE type);
    void setType(COMMAND_TYPE type) { m_type = type; }

private:
    COMMAND_TYPE m_type;
    std::string m_name;
    Reciver* m_receiver = nullptr;
    MacroMement* m_mement;
    CommandParameter* m_parameter = nullptr;
    bool m_onStack = false;
    bool m_showBusy = false;
};

// Commands that run in order and are undone in reverse; owns its children. Records handed to the
// macro while a child runs join that child's; those handed to it later are undone first.
class MacroCommand : public ICommand {
public:
    explicit MacroCommand(COMMAND_TYPE type);
    ~MacroCommand() override;

    bool execute() override;
    bool unexecute() override;
    std::string& getName() override;
    void registStack(bool onStack) override;
    bool releaseMement(ICommand& other) override;
    // A macro runs its children; it has no receiver of its own.
    Reciver* createReceiver() override;

    ICommand* appendCommand(ICommand* command);
    ICommand* appendFrontCommand(ICommand* command);
    unsigned getCount() const { return static_cast<unsigned>(m_children.size()); }
    // Last child first.
    void getCommandList(std::list<ICommand*>& commands);

private:
    std::list<ICommand*> m_children;
};

}  // namespace veltro
