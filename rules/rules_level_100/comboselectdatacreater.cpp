/*
 * Adapts the survey kinds' choice lists to the version, which is read from the rule once at
 * construction: entryList fills lists of its own in 2.00 and returns false otherwise.
 */
#include "rules/rules_level_100/comboselectdatacreater.h"

namespace rules_level_100 {

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule)
    : surveykind::ComboSelectDataCreater(rule), m_version(levelVersionOf(rule))
{
}

bool ComboSelectDataCreater::entryList(brisco::IPelna* record, const std::string& element,
                                       std::list<brisco::SelectListItem>& list)
{
    return m_version == LevelVersion::V200 && entryListOf200(record, element, list);
}

bool ComboSelectDataCreater::withholdsSubdivisionWithWorkPath() const
{
    return m_version != LevelVersion::V100;
}

}  // namespace rules_level_100
