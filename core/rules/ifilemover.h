#pragma once
// Hooks of moving an object to another folder; each lets the move go on.

#include "core/rules/iruleoperator.h"

namespace veltro {
class CommandParameter;
}

namespace brisco {

class IPelna;

class IFileMover : public IRuleOperator {
public:
    explicit IFileMover(IRule* rule);
    IFileMover(const IFileMover&) = default;
    IFileMover& operator=(const IFileMover&) = default;
    ~IFileMover() override;

    virtual bool action(IPelna* moved, IPelna* target);
    virtual bool actionParam(IPelna* moved, IPelna* target, veltro::CommandParameter* parameter);
    virtual bool afterAction(IPelna* moved, IPelna* target);
    virtual bool afterActionParam(IPelna* moved, IPelna* target, veltro::CommandParameter* parameter);
};

} // namespace brisco
