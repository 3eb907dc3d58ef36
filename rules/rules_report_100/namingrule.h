#pragma once
// Delivery names of the REPORT folder: REPORT01.PDF for report files, REP01_02.DOC
// for the second original file of the first report file; folders, REPORT.XML
// and its DTD keep the names of their object types.

#include "core/rules/inamingrule.h"

namespace rules_report_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    NamingRule(const NamingRule&) = default;
    NamingRule& operator=(const NamingRule&) = default;
    ~NamingRule() override;

    // Empty for an object the report guideline does not name, or when a part is missing.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Report names are always computed: nothing is kept.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

protected:
    std::string getParentIndexString(brisco::IPelna* object) override;
    std::string getRelateIndexString(brisco::IPelna* owner, brisco::IPelna* related) override;
    std::string getFixedString(brisco::IPelna* object) override;

private:
    std::string originalFileName(brisco::IPelna* object);
};

}  // namespace rules_report_100
