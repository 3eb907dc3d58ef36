#pragma once
// The delivery and check order of the soil-test folder of guideline 1.20: the 1.00 order, with
// the data-sheet exchange files, the graph and sketch images and the sample photos besides.

#include "rules/rules_soiltest_100/sequenceoperator.h"

namespace rules_soiltest_120 {

class SequenceOperator : public rules_soiltest_100::SequenceOperator {
public:
    using rules_soiltest_100::SequenceOperator::SequenceOperator;

protected:
    bool isSequenceType(unsigned type) override;
};

}  // namespace rules_soiltest_120
