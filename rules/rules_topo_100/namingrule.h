#pragma once
// The delivery names of the kind's objects: the management file and its DTD by the object-type
// master, a subdivision folder by its class and sequence letter, a result file by the pattern of
// its result name with the subdivision letter and its serial number; every other object keeps its
// own name.

#include "rules/rules_survey_100/namingrule.h"

namespace rules_topo_100 {

class NamingRule : public rules_survey_100::KindNamingRule {
public:
    using rules_survey_100::KindNamingRule::KindNamingRule;

    // Empty when anything on the way fails.
    std::string getImageFileName(brisco::IPelna* object) override;
    std::string getSaikubunVirtualFileName(brisco::IPelna* subFolder) override;
    // Reads and resets the rule's global flag.
    std::string getSaikubunFileName(brisco::IPelna* file) override;

protected:
    // A record named "新規..." (not named by the user yet) gives its files no name (1.00, 2.00).
    virtual bool refusesNewRecords();
    // A "?" with no subdivision letter stays in the name (1.00; later the file gets no name).
    virtual bool keepsUnletteredMark();
};

}  // namespace rules_topo_100
