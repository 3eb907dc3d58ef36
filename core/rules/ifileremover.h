#pragma once
// Hooks of removing objects; each lets the removal go on.

#include <list>

#include "core/rules/iruleoperator.h"

namespace veltro {
class CommandParameter;
}

namespace brisco {

class IPelna;

class IFileRemover : public IRuleOperator {
public:
    explicit IFileRemover(IRule* rule);
    IFileRemover(const IFileRemover&) = default;
    IFileRemover& operator=(const IFileRemover&) = default;
    ~IFileRemover() override;

    virtual bool action(IPelna* object, veltro::CommandParameter* parameter);
    virtual bool afterAction(IPelna* object, unsigned kind, veltro::CommandParameter* parameter);
    virtual bool ActionEx(std::list<IPelna*>& objects, unsigned kind, veltro::CommandParameter* parameter);
    virtual bool beforeAction(IPelna* object, veltro::CommandParameter* parameter);

protected:
    // The live object of that id; throws when the product has no object manager.
    virtual IPelna* getIPelna(unsigned id);
};

} // namespace brisco
