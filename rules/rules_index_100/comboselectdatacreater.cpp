/*
 * Hands the rule to the core base class and adds no behaviour of its own.
 */
#include "rules/rules_index_100/comboselectdatacreater.h"

namespace rules_index_100 {

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : brisco::IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

}  // namespace rules_index_100
