#pragma once
// The check of one repetition of an index group before the repetition dialog writes it: the
// address, survey-point and distance-marker groups are left wholly empty or filled completely.

#include <string>
#include <vector>

#include "core/rules/irepeatparentelement.h"

namespace rules_index_300 {

class RepeatParentElement : public brisco::IRepeatParentElement {
public:
    explicit RepeatParentElement(brisco::IRule* rule) : brisco::IRepeatParentElement(rule) {}

    using brisco::IRepeatParentElement::checkEndDialog;
    // False, with the group's message and `errorIndex` at the first empty item, for a repetition
    // that is partly filled.
    bool checkEndDialog(brisco::IPelna* object, std::string& groupName, long groupRow, long rowCount,
                        std::vector<std::string>& names, std::vector<std::string>& values, long& errorIndex) override;
};

}  // namespace rules_index_300
