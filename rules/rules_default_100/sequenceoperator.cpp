/*
 * Answers both sequence queries with 0 and leaves the caller's list as it was, so nothing is put
 * in order.
 */
#include "rules/rules_default_100/sequenceoperator.h"

namespace rules_default_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>&)
{
    return 0;
}

unsigned SequenceOperator::getSpecFolderID()
{
    return 0;
}

}  // namespace rules_default_100
