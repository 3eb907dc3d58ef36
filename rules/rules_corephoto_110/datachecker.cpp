/*
 * Only passes the rule on; the checks themselves are inherited.
 */
#include "rules/rules_corephoto_110/datachecker.h"

namespace rules_corephoto_110 {

DataChecker::DataChecker(brisco::IRule* rule) : PhotoDataChecker(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace rules_corephoto_110
