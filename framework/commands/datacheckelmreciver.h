#pragma once
// The check of one element of one object (32847), run at once on the
// user-interface thread after the element's value has changed.

#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IDataChecker;
class IPelna;
class TreeNode;
}

namespace veltro {

class DataCheckElmReciver : public Reciver {
public:
    DataCheckElmReciver(MacroMement* records, CommandParameter* bag);
    bool action() override;

protected:
    // The first value of "Target"; 0 when there is none.
    virtual unsigned getID();
    // The first value of "ElementName"; empty when there is none.
    virtual std::string getElementName();

private:
    // The checker of the guideline the object belongs to, from its top-level node `top`.
    brisco::IDataChecker* checkerFor(brisco::IPelna* object, brisco::TreeNode* top);
};

class DataCheckElmCommand : public ICommand {
public:
    explicit DataCheckElmCommand(COMMAND_TYPE type);
    Reciver* createReceiver() override;
};

}  // namespace veltro
