#pragma once
// The rule object of the route survey kind "ROSEN", guideline 2.00: the route classes of
// rules_route_100 over this version (the 2.00 steps of the topographic classes: the OTHRS path,
// the image only with files and its prefixes on every medium), the frame's own naming (no names
// for a new record's files nor for a "?" without subdivision), the topographic 2.00 image reader,
// and the survey base edition of 2.00.

#include "rules/rules_route_100/rule.h"
#include "rules/rules_topo_200/imagereader.h"

namespace rules_route_200 {

extern const rules_topo_100::TopoVersion VERSION;

using Operators = rules_route_100::Operators::Replacing<rules_topo_100::NamingRule, rules_topo_200::ImageReader>;

class Rule : public rules_topo_100::TopoRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const rules_topo_100::TopoVersion& topoVersion() const override;
};

}  // namespace rules_route_200
