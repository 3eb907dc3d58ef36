#include "rules/rules_soiltest_120/sequenceoperator.h"

#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

bool SequenceOperator::isSequenceType(unsigned type)
{
    return rules_soiltest_100::SequenceOperator::isSequenceType(type) || type == EXCHANGE_FILE || type == PHOTO_FILE;
}

}  // namespace rules_soiltest_120
