#pragma once
#include "core/rules/ipelnasequenceoperator.h"

namespace rules_index_100 {

// The index check visits the first index object of the tree only.
class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;
};

}  // namespace rules_index_100
