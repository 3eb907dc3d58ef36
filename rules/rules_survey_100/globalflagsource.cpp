/*
 * Holds a flag that imageNameAfresh raises for one getImageName call and then lowers to false,
 * whatever value stood there before.
 */
#include "rules/rules_survey_100/globalflagsource.h"

#include "core/runtime/ipelna.h"

namespace rules_survey_100 {

GlobalFlagSource::~GlobalFlagSource() = default;

bool GlobalFlagSource::setGlobalFlag(bool value)
{
    const bool previous = m_globalFlag;
    m_globalFlag = value;
    return previous;
}

std::string GlobalFlagSource::imageNameAfresh(brisco::IPelna* file)
{
    setGlobalFlag(true);
    std::string name = file->getImageName();
    setGlobalFlag(false);
    return name;
}

}  // namespace rules_survey_100
