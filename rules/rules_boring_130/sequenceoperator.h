#pragma once
// The delivery and check order of the BORING folder in guideline 1.30: that of 1.00.

#include "rules/rules_boring_100/sequenceoperator.h"

namespace rules_boring_130 {

class SequenceOperator : public rules_boring_100::SequenceOperator {
public:
    using rules_boring_100::SequenceOperator::SequenceOperator;
};

}  // namespace rules_boring_130
