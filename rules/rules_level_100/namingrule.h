#pragma once
// Delivery names of the levelling objects: the management file and its DTD by the object-type
// master, the subdivision records and result files by the survey class master.

#include "rules/rules_survey_100/namingrule.h"

namespace rules_level_100 {

class NamingRule : public rules_survey_100::KindNamingRule {
public:
    using rules_survey_100::KindNamingRule::KindNamingRule;

    // The class name of the WORK folder's subdivision class with the record's code letter.
    std::string getSaikubunVirtualFileName(brisco::IPelna* record) override;
    // The result name's regulation with the subdivision code and the file's number.
    std::string getSaikubunFileName(brisco::IPelna* file) override;

protected:
    Named namedAs(unsigned type) override;
};

}  // namespace rules_level_100
