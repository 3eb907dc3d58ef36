/*
 * Overrides the version reset with an empty body, leaving the record unchanged.
 */
#include "rules/rules_corephoto_110/assistfilecreater.h"

namespace rules_corephoto_110 {

void AssistFileCreater::resetVersion(brisco::PelnaXmlData*) {}

}  // namespace rules_corephoto_110
