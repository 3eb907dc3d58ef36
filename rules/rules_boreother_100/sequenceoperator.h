#pragma once
// The check and delivery order of the folder of other files: its management file, then the
// files that follow it in the tree.

#include <list>

#include "core/rules/ipelnasequenceoperator.h"

namespace rules_boreother_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;
};

}  // namespace rules_boreother_100
