#pragma once
// The rule object of the control-point kind (KITEN) of guideline 2.00: the 1.10 kind operators
// of rules_control_110 over the SURVEY 2.00 edition, with this version's naming, edit follow-up,
// data check and section reader.

#include "rules/rules_control_110/rule.h"
#include "rules/rules_control_200/assistfilereader.h"
#include "rules/rules_control_200/comboselectdatacreater.h"
#include "rules/rules_control_200/datachecker.h"
#include "rules/rules_control_200/imagecreater.h"
#include "rules/rules_control_200/imagereader.h"
#include "rules/rules_control_200/dataeditvalidatation.h"
#include "rules/rules_control_200/namingrule.h"
#include "rules/rules_survey_200/rule.h"

namespace rules_control_200 {

using Operators = rules_control_110::Operators::Replacing<NamingRule, DataEditValidatation, DataChecker, AssistFileReader,
                                                                  ImageCreater, ImageReader, ComboSelectDataCreater>;

class Rule : public surveykind::KindRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_control_200
