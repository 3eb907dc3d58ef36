#pragma once
// The check, naming and writing order of the DRAWING 3.00 folder: DRAWING.XML and the drawings,
// those of the sub-folders included, in tree order.

#include "rules/rules_drawing_100/sequenceoperator.h"

namespace rules_drawing_300 {

class SequenceOperator : public rules_drawing_100::SequenceOperator {
public:
    using rules_drawing_100::SequenceOperator::SequenceOperator;

    // Empties the list and fills it; answers the number of objects listed, 0 without a DRAWING
    // folder.
    unsigned getSequenceList(std::list<brisco::IPelna*>& list) override;
};

}  // namespace rules_drawing_300
