#pragma once
// The rule object of the route survey kind "ROSEN", guideline 1.00, handed to the core by
// "getRules": the topographic classes over the route kind, on the survey base edition of 1.10,
// with the route's own naming, section reader, image reader, edit follow-up and choice lists.

#include "rules/rules_route_100/assistfilereader.h"
#include "rules/rules_route_100/comboselectdatacreater.h"
#include "rules/rules_route_100/dataeditvalidatation.h"
#include "rules/rules_route_100/imagereader.h"
#include "rules/rules_route_100/namingrule.h"
#include "rules/rules_topo_100/rule.h"

namespace rules_route_100 {

using Operators = rules_topo_100::Operators::Replacing<NamingRule, AssistFileReader, ImageReader, DataEditValidatation,
                                                      ComboSelectDataCreater>;

class Rule : public rules_topo_100::TopoRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const rules_topo_100::TopoVersion& topoVersion() const override;
};

}  // namespace rules_route_100
