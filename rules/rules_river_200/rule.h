#pragma once
// The rule object of the river survey kind (KASEN) of guideline 2.00: the river classes of
// rules_river_100 over the SURVEY 2.00 edition, with the 2.00 steps of the survey kinds: the OTHRS
// path of a subdivision entry, no names for the files of a new result, the 2.00 data check,
// image and reading, and a section reader that leaves OTHRS results
// as delivered when it converts an older class master. The land kind's 2.00 module can take these classes over its
// own model.

#include "rules/rules_control_200/datachecker.h"
#include "rules/rules_control_200/imagereader.h"
#include "rules/rules_river_100/rule.h"
#include "rules/rules_river_200/assistfilereader.h"
#include "rules/rules_river_200/comboselectdatacreater.h"
#include "rules/rules_river_200/dataeditvalidatation.h"
#include "rules/rules_river_200/imagecreater.h"
#include "rules/rules_river_200/namingrule.h"
#include "rules/rules_survey_200/rule.h"

namespace rules_river_200 {

using Operators = rules_river_100::Operators::Replacing<NamingRule, DataEditValidatation, rules_control_200::DataChecker,
                                                        AssistFileReader, ImageCreater,
                                                        rules_control_200::ImageReader, ComboSelectDataCreater>;

class Rule : public surveykind::KindRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_river_200
