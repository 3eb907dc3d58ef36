/*
 * Fixes the guideline version when the operator is made and adapts the shared naming to it.
 */
#include "rules/rules_level_100/namingrule.h"

#include <string_view>
#include <vector>

#include "platform/text/cp932.h"

namespace rules_level_100 {

NamingRule::NamingRule(brisco::IRule* rule) : surveykind::NamingRule(rule), m_version(levelVersionOf(rule)) {}

bool NamingRule::leavesNewResultsUnnamed() const
{
    return m_version != LevelVersion::V110;
}

std::string NamingRule::nameHead(const std::string& name) const
{
    std::string head;
    // Cutting by bytes could split a double-byte character: the head of "新規成果情報" is "新規成果情", ten
    // bytes in CP932.
    const std::vector<std::string_view> characters = cp932::characters(name);
    for (std::size_t i = 0; i < characters.size() && i < 5; ++i)
        head += characters[i];
    return head;
}

}  // namespace rules_level_100
