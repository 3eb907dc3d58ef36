#pragma once
// Delivery names of the REPORT folder in 2.00: numbered as in 1.00, but from 100 on the first
// number character is a capital letter (REPORTA0.PDF) and from 360 on the number part is empty.

#include "rules/rules_report_100/namingrule.h"

namespace rules_report_200 {

class NamingRule : public rules_report_100::NamingRule {
public:
    using rules_report_100::NamingRule::NamingRule;

    std::string getImageFileName(brisco::IPelna* object) override;

protected:
    std::string getParentIndexString(brisco::IPelna* object) override;
    std::string getRelateIndexString(brisco::IPelna* owner, brisco::IPelna* related) override;
    // "REPORT" for a report file, "REP" for an original file.
    std::string getFixedString(brisco::IPelna* object) override;
};

}  // namespace rules_report_200
