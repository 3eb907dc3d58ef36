#pragma once
// One occurrence of a repeating parent element added (32880) or removed
// (32881) in a record, each leaving the other as its undo record. A removal
// first empties every value of the occurrence through the ordinary update
// commands and removes its nested groups through 32881, so that their own
// follow-ups and undo records happen as for a user's edit.

#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IPelna; }

namespace veltro {

class XMLUpdateParentNodeAppendReceiver : public Reciver {
public:
    using Reciver::Reciver;

    bool action() override;

protected:
    unsigned getProductID() override;
    // Places where a derived receiver may refuse; true here.
    virtual bool before_ruleVisitor(brisco::IPelna* object);
    virtual bool ruleVisitor(brisco::IPelna* object);
};

class XMLUpdateParentNodeDeleteReceiver : public Reciver {
public:
    using Reciver::Reciver;

    bool action() override;

protected:
    unsigned getProductID() override;
    virtual bool before_ruleVisitor(brisco::IPelna* object);
    virtual bool ruleVisitor(brisco::IPelna* object);
    // Empties occurrence `index` of `repeatParent` before its removal; always true.
    virtual bool actionChildNode(brisco::IPelna* object, std::string repeatParent, int index);
};

class XMLUpdateParentNodeAppendCommand : public ICommand {
public:
    explicit XMLUpdateParentNodeAppendCommand(COMMAND_TYPE type) : ICommand(type) {}
    Reciver* createReceiver() override;
};

class XMLUpdateParentNodeDeleteCommand : public ICommand {
public:
    explicit XMLUpdateParentNodeDeleteCommand(COMMAND_TYPE type) : ICommand(type) {}
    Reciver* createReceiver() override;
};

}  // namespace veltro
