#pragma once
// Delivery names of the cadastral kind: the management and DTD files by the object-type
// master's regulation, a survey-info record by its subdivision class and letter, a result file
// by its result class's pattern in the survey class master, numbered by its place.

#include "rules/rules_survey_100/namingrule.h"

namespace rules_cadastre_hnb_200 {

class NamingRule : public rules_survey_100::KindNamingRule {
public:
    using rules_survey_100::KindNamingRule::KindNamingRule;

    std::string getSaikubunVirtualFileName(brisco::IPelna* record) override;
    std::string getSaikubunFileName(brisco::IPelna* file) override;

protected:
    Named namedAs(unsigned type) override;
};

}  // namespace rules_cadastre_hnb_200
