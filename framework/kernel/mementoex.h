#pragma once
#include <memory>

#include "framework/kernel/mement.h"

namespace veltro {

class CommandParameter;

// An undo record that carries the bag of its inverse command. The bag is the
// record's until it is released to that command.
class MementoEx : public Mement {
public:
    ~MementoEx() override;

    CommandParameter* getParameter() const { return m_parameter.get(); }

protected:
    MementoEx();
    CommandParameter* releaseParameter() { return m_parameter.release(); }

private:
    std::unique_ptr<CommandParameter> m_parameter;
};

}  // namespace veltro
