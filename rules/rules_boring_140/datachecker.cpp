/*
 * Hands two version answers to the inherited data check through its virtual hooks.
 */
#include "rules/rules_boring_140/datachecker.h"

namespace rules_boring_140 {

std::string DataChecker::bedVersion()
{
    return "2.01";
}

std::vector<std::string> DataChecker::dependentVersions()
{
    return {"1.00", "1.10", "1.01"};
}

}  // namespace rules_boring_140
