/*
 * Binds the shared check template to the soil-test 1.00 boring checks.
 */
#include "rules/rules_boring_130/datachecker.h"

namespace rules_boring_130 {

DataChecker::DataChecker(brisco::IRule* rule) : DataCheckerOn(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace rules_boring_130
