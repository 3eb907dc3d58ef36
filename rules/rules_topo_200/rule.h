#pragma once
// The rule object of the topographic kind, guideline 2.00: the classes of rules_topo_100 over
// this version (two further work classes, the image's prefixes on every medium), its image
// reader, and the survey base edition of 2.00.

#include "rules/rules_topo_100/rule.h"
#include "rules/rules_topo_200/imagereader.h"

namespace rules_topo_200 {

extern const rules_topo_100::TopoVersion VERSION;

using Operators = rules_topo_100::Operators::Replacing<ImageReader>;

class Rule : public rules_topo_100::TopoRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const rules_topo_100::TopoVersion& topoVersion() const override;
};

}  // namespace rules_topo_200
