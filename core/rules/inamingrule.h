#pragma once
// The delivery (image) names of a guideline's files. The core reads and
// stores names through these two operations only.

#include <string>

#include "core/rules/iruleoperator.h"

namespace brisco {

class IPelna;

class INamingRule : public IRuleOperator {
public:
    ~INamingRule() override = default;
    virtual std::string getImageFileName(IPelna* object) = 0;
    virtual bool setImageFileName(IPelna* object, std::string name) = 0;

protected:
    explicit INamingRule(IRule* rule) : IRuleOperator(rule) {}
};

}  // namespace brisco
