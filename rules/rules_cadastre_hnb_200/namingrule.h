#pragma once
// Delivery names of the cadastral kind: the management and DTD files by the object-type
// master's regulation, a survey-info record by its subdivision class and letter, a result file
// by its result class's pattern in the survey class master, numbered by its place.

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_cadastre_hnb_200 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    // Empty when the name cannot be made, whatever went wrong.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Nothing is stored: the names are computed.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

    virtual std::string getSaikubunVirtualFileName(brisco::IPelna* record);
    virtual std::string getSaikubunFileName(brisco::IPelna* file);
    // The name from the first result class of the object's folder.
    virtual std::string getManualName(brisco::IPelna* object);
    // The pattern's run of '#' replaced by the number, zero-padded to the run; empty without '#'.
    virtual std::string getRegulationString(std::string pattern, unsigned number);
};

}  // namespace rules_cadastre_hnb_200
