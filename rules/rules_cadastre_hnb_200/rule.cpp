#include "rules/rules_cadastre_hnb_200/rule.h"

#include "rules/rules_survey_hnb_200/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_cadastre_hnb_200::Rule)

namespace rules_cadastre_hnb_200 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_hnb_200::EDITION;
}

bool Rule::setGlobalFlag(bool flag)
{
    const bool previous = m_globalFlag;
    m_globalFlag = flag;
    return previous;
}

Rule* cadastralRule(brisco::IRule* rule)
{
    return dynamic_cast<Rule*>(rule);
}

}  // namespace rules_cadastre_hnb_200
