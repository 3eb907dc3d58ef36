#pragma once
// A small module of an older guideline version for the skeleton's tests: a naming rule, a
// sequence operator over folder type 10 and the core's file registration.

#include <string>

#include "core/rules/ifileregister.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace skeleton_older {

class Naming : public brisco::INamingRule {
public:
    explicit Naming(brisco::IRule* rule);
    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
};

class Sequence : public brisco::IPelnaSequenceOperator {
public:
    explicit Sequence(brisco::IRule* rule);
    unsigned getSpecFolderID() override;
};

using Operators = rules_skeleton::Creates<Naming, Sequence, brisco::IFileRegister>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace skeleton_older
