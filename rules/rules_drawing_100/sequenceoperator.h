#pragma once
// The check and delivery order of the DRAWING folder's records.

#include "core/rules/ipelnasequenceoperator.h"

namespace rules_drawing_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;
    unsigned getSpecFolderID() override;
};

}  // namespace rules_drawing_100
