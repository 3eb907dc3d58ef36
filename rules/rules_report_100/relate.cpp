/*
 * Forwards the rule and the object to the core's relation class and adds no behaviour of its own.
 */
#include "rules/rules_report_100/relate.h"

namespace rules_report_100 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* object) : IRelate(rule, object) {}

Relate::~Relate() = default;

}  // namespace rules_report_100
