/*
 * Gives the index check its visiting list, which holds the first index object of the tree or
 * nothing.
 */
#include "rules/rules_index_100/sequenceoperator.h"

#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : brisco::IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>& out)
{
    // Emptied before the search, so entries left by the caller are gone even when the result is 0.
    out.clear();
    brisco::IPelna* index = findIndexObject();
    if (!index)
        return 0;
    out.push_back(index);
    return 1;
}

unsigned SequenceOperator::getSpecFolderID()
{
    return INDEX_PELNAID;
}

}  // namespace rules_index_100
