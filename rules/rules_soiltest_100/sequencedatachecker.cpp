/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "rules/rules_soiltest_100/sequencedatachecker.h"

namespace rules_soiltest_100 {

template class SequenceDataCheckerOn<BoringDataChecker>;

}  // namespace rules_soiltest_100
