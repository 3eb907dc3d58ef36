#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/kernel/mement.h"

namespace veltro {

class CommandParameter;
class ICommand;

// An undo record that carries the bag of its inverse command. The bag is the
// record's until a try of that command succeeds: a refused undo stays on the
// undo side, and its next try needs the same bag.
class MementoEx : public Mement {
public:
    ~MementoEx() override;

    CommandParameter* getParameter() const { return m_parameter.get(); }

protected:
    MementoEx();
    // Sets a key of the held bag to this one value for the next try; what an earlier try set
    // under it is released.
    void setForTry(const std::string& key, void* value);
    // Lends the held bag to `command` while `run` tries it; `run` answers whether the record was
    // undone. A try that succeeds leaves the bag with the command, a refused one takes it back.
    bool tryWithParameter(ICommand& command, const std::function<bool()>& run);

private:
    std::unique_ptr<CommandParameter> m_parameter;
};

}  // namespace veltro
