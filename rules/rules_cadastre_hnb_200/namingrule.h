#pragma once
// Delivery names of the cadastral kind, chosen by type as the survey kinds' are: a survey-info
// record by its subdivision class and letter, a result file by its result class's pattern in the
// survey class master, numbered by its place.

#include "rules/surveykind/namingrule.h"

namespace rules_cadastre_hnb_200 {

class NamingRule : public surveykind::NamingRule {
public:
    using surveykind::NamingRule::NamingRule;

    std::string getSaikubunVirtualFileName(brisco::IPelna* record) override;
    std::string getSaikubunFileName(brisco::IPelna* file) override;
};

}  // namespace rules_cadastre_hnb_200
