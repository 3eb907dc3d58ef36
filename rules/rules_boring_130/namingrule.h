#pragma once
// Delivery names of the BORING folder in guideline 1.30 (and the later boring-log guidelines,
// which create this class): those of 1.00.

#include "rules/rules_boring_100/namingrule.h"

namespace rules_boring_130 {

class NamingRule : public rules_boring_100::NamingRule {
public:
    using rules_boring_100::NamingRule::NamingRule;
};

}  // namespace rules_boring_130
