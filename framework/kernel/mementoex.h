#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/kernel/mement.h"

namespace veltro {

class CommandParameter;
class ICommand;

// An undo record that carries the bag of its inverse command. The record keeps
// the bag through every try of that command: an undo refused, and so taken back,
// stays on the undo side, and its next try needs the same bag.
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
    // undone. The bag comes back either way.
    bool tryWithParameter(ICommand& command, const std::function<bool()>& run);

private:
    std::unique_ptr<CommandParameter> m_parameter;
};

}  // namespace veltro
