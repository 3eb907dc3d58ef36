/*
 * Builds the two folder models of the levelling kind from the same object types and picks one by
 * the version the rule reports. Operators hold a plain IRule pointer, so they come to that version
 * through a checked cast to LevelRule.
 */
#include "rules/rules_level_100/levelrule.h"

#include "core/runtime/pelnacoreexception.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

const surveykind::KindModel LEVEL =
    surveykind::layoutOf110(KIND_FOLDER_NAME, KIND_FOLDER, MANAGEMENT_FILE, {WORK_FOLDER, WORK_SUBFOLDER},
                            {DATA_FOLDER, DATA_SUBFOLDER}, {OTHRS_FOLDER, OTHRS_ENTRY}, NEXT_KIND_FOLDER, SCHEMA_TYPE);
const surveykind::KindModel LEVEL_100 =
    surveykind::layoutOf100(KIND_FOLDER_NAME, KIND_FOLDER, MANAGEMENT_FILE, {WORK_FOLDER, WORK_SUBFOLDER},
                            {DATA_FOLDER, DATA_SUBFOLDER}, {OTHRS_FOLDER, OTHRS_ENTRY}, NEXT_KIND_FOLDER, SCHEMA_TYPE);

const surveykind::KindModel& LevelRule::kindModel() const
{
    return levelVersion() == LevelVersion::V100 ? LEVEL_100 : LEVEL;
}

LevelRule& levelRuleOf(brisco::IRule* rule)
{
    // A null rule fails the cast as well and ends in the exception, so callers need not test the
    // reference they get.
    if (auto* level = dynamic_cast<LevelRule*>(rule))
        return *level;
    throw brisco::PelnaCoreException("not a levelling rule");
}

LevelVersion levelVersionOf(brisco::IRule* rule)
{
    return levelRuleOf(rule).levelVersion();
}

}  // namespace rules_level_100
