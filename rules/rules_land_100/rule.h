#pragma once
// The rule object of the land survey kind "YOUCHI", guideline 1.00, handed to the core by
// "getRules", on the survey base edition of 1.10. One module of two families: the topographic
// frame over the land types for order, relations, moves, the image writer and reader, the
// project-file section and the remover (as the route kind has them), with the land's own naming;
// and the river module's choice lists, data check, edit follow-up and register over the land
// model. So the rule names both the topographic version and the kind model, and keeps one global
// flag for the follow-up that raises it and the naming rule that reads it.

#include "rules/rules_land_100/landrule.h"
#include "rules/rules_land_100/namingrule.h"
#include "rules/rules_river_100/comboselectdatacreater.h"
#include "rules/rules_river_100/dataeditvalidatation.h"
#include "rules/rules_route_100/assistfilereader.h"
#include "rules/rules_route_100/imagereader.h"
#include "rules/rules_topo_100/rule.h"
#include "rules/surveykind/datachecker.h"
#include "rules/surveykind/fileregister.h"

namespace rules_land_100 {

using Operators = rules_topo_100::Operators::Replacing<
    NamingRule, rules_route_100::AssistFileReader, rules_route_100::ImageReader, rules_river_100::DataEditValidatation,
    rules_river_100::ComboSelectDataCreater, surveykind::DataChecker, surveykind::FileRegister>;

class Rule : public LandRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const rules_topo_100::TopoVersion& topoVersion() const override;
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_land_100
