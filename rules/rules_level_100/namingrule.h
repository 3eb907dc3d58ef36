#pragma once
// Delivery names of the levelling objects: the management file and its DTD by the object-type
// master, the subdivision records and result files by the survey class master.

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_level_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
    // The class name of the WORK folder's subdivision class with the record's code letter.
    virtual std::string getSaikubunVirtualFileName(brisco::IPelna* record);
    // The result name's regulation with the subdivision code and the file's number.
    virtual std::string getSaikubunFileName(brisco::IPelna* file);
    virtual std::string getManualName(brisco::IPelna* file);
    // The pattern with its run of "#" (first to last) replaced by the zero-padded number.
    virtual std::string getRegulationString(std::string pattern, unsigned number);
};

}  // namespace rules_level_100
