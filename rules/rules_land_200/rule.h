#pragma once
// The rule object of the land survey kind "YOUCHI", guideline 2.00, on the survey base edition of
// 2.00: the classes of rules_land_100 over this version, so the topographic frame takes its 2.00
// steps (the image only with files and its prefixes on every medium) and the frame's naming gives
// no names for a new record's files nor for a "?" without subdivision; the river family's
// operators in their 2.00 form (the OTHRS path followed and offered, the coded element without
// choices), the 2.00 data check and the topographic 2.00 image reader.

#include "rules/rules_control_200/datachecker.h"
#include "rules/rules_land_100/rule.h"
#include "rules/rules_river_200/comboselectdatacreater.h"
#include "rules/rules_river_200/dataeditvalidatation.h"
#include "rules/rules_topo_200/imagereader.h"

namespace rules_land_200 {

extern const rules_topo_100::TopoVersion VERSION;

using Operators = rules_land_100::Operators::Replacing<rules_topo_100::NamingRule, rules_topo_200::ImageReader,
                                                       rules_river_200::DataEditValidatation,
                                                       rules_river_200::ComboSelectDataCreater,
                                                       rules_control_200::DataChecker>;

class Rule : public rules_land_100::LandRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const rules_topo_100::TopoVersion& topoVersion() const override;
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_land_200
