#pragma once
#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IPelna; }

namespace veltro {

// Replaces the values of a repeated element as a whole (command 32815) with
// one undo record, asking the guideline's rule module before and after.
class XMLDataRepeatEditReceiver : public Reciver {
public:
    using Reciver::Reciver;

    bool action() override;

protected:
    virtual bool executeDataCheck();
    virtual bool executeShowInfo();
    virtual unsigned getID();
    virtual std::string getElementName();
    virtual bool before_ruleVisitor(brisco::IPelna* object);
    virtual bool ruleVisitor(brisco::IPelna* object);

private:
    bool runNested(unsigned commandId, CommandParameter* bag);
};

// Command 32815: marks a transaction on its bag before its receiver runs.
class XMLDataRepeatEditCommand : public ICommand {
public:
    explicit XMLDataRepeatEditCommand(COMMAND_TYPE type) : ICommand(type) {}
    Reciver* createReceiver() override;
};

}  // namespace veltro
