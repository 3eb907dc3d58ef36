#pragma once
// Delivery names of the levelling objects: the survey kinds' naming, but for an entry still named
// "新規…" in 1.00 and 2.00 and for the start of a stored name that keeps it, read in characters.

#include <string>

#include "rules/rules_level_100/levelrule.h"
#include "rules/surveykind/namingrule.h"

namespace rules_level_100 {

class NamingRule : public surveykind::NamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);

protected:
    // 1.00 and 2.00; 1.10 names the files of such an entry.
    bool leavesNewResultsUnnamed() const override;
    // The first five characters, a double-byte character counted once.
    std::string nameHead(const std::string& name) const override;

private:
    LevelVersion m_version;
};

}  // namespace rules_level_100
