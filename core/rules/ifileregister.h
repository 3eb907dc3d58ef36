#pragma once
// Hooks of registering a file into a guideline folder; each lets the registration go on.

#include "core/rules/iruleoperator.h"

namespace veltro {
class CommandParameter;
}

namespace brisco {

class IPelna;

class IFileRegister : public IRuleOperator {
public:
    explicit IFileRegister(IRule* rule);
    IFileRegister(const IFileRegister&) = default;
    IFileRegister& operator=(const IFileRegister&) = default;
    ~IFileRegister() override;

    virtual bool action(IPelna* object, veltro::CommandParameter* parameter);
    virtual bool afterAction(IPelna* object, veltro::CommandParameter* parameter);
    virtual bool beforeAction(IPelna* object, veltro::CommandParameter* parameter);
};

} // namespace brisco
