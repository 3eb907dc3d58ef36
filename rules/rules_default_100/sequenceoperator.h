#pragma once
// User folders keep no check or delivery order of their own.

#include "core/rules/ipelnasequenceoperator.h"

namespace rules_default_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;
};

}  // namespace rules_default_100
