#include "rules/rules_soiltest_100/datachecker.h"

namespace rules_soiltest_100 {

template class DataCheckerOn<BoringDataChecker>;

DataChecker::DataChecker(brisco::IRule* rule) : DataCheckerOn(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace rules_soiltest_100
