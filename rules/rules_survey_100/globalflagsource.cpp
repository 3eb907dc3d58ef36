#include "rules/rules_survey_100/globalflagsource.h"

namespace rules_survey_100 {

GlobalFlagSource::~GlobalFlagSource() = default;

bool GlobalFlagSource::setGlobalFlag(bool value)
{
    const bool previous = m_globalFlag;
    m_globalFlag = value;
    return previous;
}

}  // namespace rules_survey_100
