#pragma once
// The rule object of the topographic kind, guideline 1.10: the classes of rules_topo_100 over
// this version and the survey base edition of 1.10.

#include "rules/rules_topo_100/rule.h"

namespace rules_topo_110 {

extern const rules_topo_100::TopoVersion VERSION;

using Operators = rules_topo_100::Operators;

class Rule : public rules_topo_100::TopoRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const rules_topo_100::TopoVersion& topoVersion() const override;
};

}  // namespace rules_topo_110
