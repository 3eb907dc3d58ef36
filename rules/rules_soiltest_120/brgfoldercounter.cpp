/*
 * Classifies each visited node by the folder type the naming rule gives its object's name, and
 * raises the matching counter.
 */
#include "rules/rules_soiltest_120/brgfoldercounter.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "rules/rules_soiltest_120/namingrule.h"

namespace rules_soiltest_120 {

bool BRGFolderCounter::isMatch(const brisco::TreeNode& node) const
{
    brisco::IPelna* object = node.getReference();
    // Nodes without an object, or a counter without a naming rule, leave the counts unchanged.
    if (!object || !m_naming)
        return false;
    switch (m_naming->getFolderType(object->getName())) {
    case RuleSchemaDefsType::BORING:
        ++m_boring;
        break;
    case RuleSchemaDefsType::EXISTING_HOLE:
        ++m_existingHole;
        break;
    case RuleSchemaDefsType::SITE:
        ++m_site;
        break;
    }
    return false;
}

}  // namespace rules_soiltest_120
