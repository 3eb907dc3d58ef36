#pragma once
// The check and delivery order of the core-photo folder: its management file, then the photos
// that follow it in the tree.

#include <list>

#include "core/rules/ipelnasequenceoperator.h"

namespace rules_corephoto_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;
};

}  // namespace rules_corephoto_100
