/*
 * Tells the core's sequence operator that its folder is the one of type 2000, and leaves the rest
 * to the base class.
 */
#include "rules/rules_report_100/sequenceoperator.h"

#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return REPORT_FOLDER;
}

}  // namespace rules_report_100
