#include "rules/rules_soiltest_120/sequenceoperator.h"

#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

bool SequenceOperator::isSequenceType(unsigned type)
{
    // The images too, for their records to be edited in the input view (their names may need
    // their kinds); the management file holds no entry of them.
    return rules_soiltest_100::SequenceOperator::isSequenceType(type) || type == EXCHANGE_FILE || type == PHOTO_FILE ||
           type == GRAPH_FILE || type == SKETCH_FILE;
}

}  // namespace rules_soiltest_120
