#pragma once
// Counts the data-sheet folders of each kind met in a tree walk, told by their names; it matches
// no node, so the walk only counts.

#include "core/runtime/filter.h"

namespace rules_soiltest_120 {

class NamingRule;

class BRGFolderCounter : public brisco::Filter {
public:
    explicit BRGFolderCounter(NamingRule* naming) : m_naming(naming) {}

    bool isMatch(const brisco::TreeNode& node) const override;

    NamingRule* m_naming;
    mutable int m_boring = 0;
    mutable int m_existingHole = 0;
    mutable int m_site = 0;
};

}  // namespace rules_soiltest_120
