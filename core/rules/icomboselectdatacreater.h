#pragma once
// The choice list of an input field; by default built from the schema
// master's special codes and the code-list master.

#include <list>
#include <string>

#include "core/rules/iruleoperator.h"

namespace brisco {

class IPelna;

struct SelectListItem {
    // What goes into the XML data.
    std::string data;
    // What the user sees.
    std::string display;
};

class IComboSelectDataCreater : public IRuleOperator {
public:
    explicit IComboSelectDataCreater(IRule* rule);
    IComboSelectDataCreater(const IComboSelectDataCreater&) = default;
    IComboSelectDataCreater& operator=(const IComboSelectDataCreater&) = default;
    ~IComboSelectDataCreater() override;

    // Replaces the content of `out`; answers the number of choices.
    virtual unsigned getSelectList(IPelna* object, const std::string& element, std::list<SelectListItem>& out);
};

} // namespace brisco
