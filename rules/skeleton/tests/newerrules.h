#pragma once
// The newer version of the skeleton tests' module: it links the older one, keeps its naming
// rule and file registration, orders folder type 20 instead, and hands out the read checker
// operation without a read checker.

#include "olderrules.h"

namespace skeleton_newer {

class Sequence : public skeleton_older::Sequence {
public:
    using skeleton_older::Sequence::Sequence;
    unsigned getSpecFolderID() override;
};

using Operators = skeleton_older::Operators::Replacing<Sequence>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace skeleton_newer
