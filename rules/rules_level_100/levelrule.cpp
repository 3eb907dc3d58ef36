#include "rules/rules_level_100/levelrule.h"

#include "core/runtime/pelnacoreexception.h"

namespace rules_level_100 {

bool LevelRule::setGlobalFlag(bool flag)
{
    const bool previous = m_globalFlag;
    m_globalFlag = flag;
    return previous;
}

LevelRule& levelRuleOf(brisco::IRule* rule)
{
    if (auto* level = dynamic_cast<LevelRule*>(rule))
        return *level;
    throw brisco::PelnaCoreException("not a levelling rule");
}

LevelVersion levelVersionOf(brisco::IRule* rule)
{
    return levelRuleOf(rule).levelVersion();
}

}  // namespace rules_level_100
