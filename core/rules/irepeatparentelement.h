#pragma once
// Repeated parent elements of XML data. A false action leaves the element to
// the framework's own handling.

#include <string>
#include <vector>

#include "core/rules/iruleoperator.h"

namespace brisco {

class IPelna;

class IRepeatParentElement : public IRuleOperator {
public:
    IRepeatParentElement(const IRepeatParentElement&) = default;
    IRepeatParentElement& operator=(const IRepeatParentElement&) = default;
    ~IRepeatParentElement() override;

    virtual bool action(IPelna* object, std::string& element, int index);
    virtual bool checkEndDialog(IPelna* object, std::string& element, std::vector<std::string>& values, long& result);
    virtual bool checkEndDialog(IPelna* object, std::string& element, long first, long second,
                                std::vector<std::string>& before, std::vector<std::string>& after, long& result);

protected:
    explicit IRepeatParentElement(IRule* rule);
};

} // namespace brisco
