#pragma once
// Delivery names of the kind: a subdivision entry is its class name with its letter, a result
// file the pattern of its result class with the subdivision's letter, its serial number and its
// extension; the management file and its DTD the guideline's names, everything else its own name.

#include "rules/rules_survey_100/namingrule.h"

namespace surveykind {

class NamingRule : public rules_survey_100::KindNamingRule {
public:
    using rules_survey_100::KindNamingRule::KindNamingRule;

    std::string getSaikubunVirtualFileName(brisco::IPelna* entry) override;
    std::string getSaikubunFileName(brisco::IPelna* file) override;

protected:
    Named namedAs(unsigned type) override;
    // Whether a file of a result entry that still has its new name ("新規...") goes unnamed.
    virtual bool leavesNewResultsUnnamed() const;
    // The start of a stored name that must match its pattern's for the name to be renumbered: the
    // first five bytes.
    virtual std::string nameHead(const std::string& name) const;
};

}  // namespace surveykind
