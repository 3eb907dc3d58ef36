#pragma once
#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IPelna; }

namespace veltro {

// Makes a guideline folder of "PelnaID" named "name" below "Target", before
// "insertID" when given, and lets the guideline's file register react.
class RegulationFolderRegistReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual brisco::IPelna* getNewFolder();
    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor();
    virtual unsigned getPelnaID();
    virtual unsigned getParentObjID();
    virtual std::string getFolderName();
    virtual unsigned getInsertObjID();

private:
    bool askRegister(bool after);
};

using RegulationFolderRegistCommand = ReceiverCommand<RegulationFolderRegistReciver, true>;

}  // namespace veltro
