/*
 * Ties the shared sequence operator to this rule by naming the DRAWING folder as the type it works
 * on.
 */
#include "rules/rules_drawing_100/sequenceoperator.h"

#include "rules/rules_drawing_100/drawingtypes.h"

namespace rules_drawing_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return DRAWING_FOLDER;
}

}  // namespace rules_drawing_100
