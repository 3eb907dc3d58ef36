#pragma once
// The rule object of the river survey kind (KASEN) of guideline 1.00: the survey kind operators
// over the SURVEY 1.10 edition, with the river's own choice lists, edit follow-up and naming for
// its several sub-folder kinds. The land module (YOUCHI) links this one for those classes.

#include "rules/rules_river_100/comboselectdatacreater.h"
#include "rules/rules_river_100/dataeditvalidatation.h"
#include "rules/rules_river_100/imagecreater.h"
#include "rules/rules_river_100/imagereader.h"
#include "rules/rules_river_100/namingrule.h"
#include "rules/rules_survey_110/rule.h"
#include "rules/skeleton/operators.h"
#include "rules/surveykind/assistfilecreater.h"
#include "rules/surveykind/assistfilereader.h"
#include "rules/surveykind/datachecker.h"
#include "rules/surveykind/filemover.h"
#include "rules/surveykind/fileregister.h"
#include "rules/surveykind/fileremover.h"
#include "rules/surveykind/kindrule.h"
#include "rules/surveykind/relate.h"
#include "rules/surveykind/sequenceoperator.h"

namespace rules_river_100 {

using Operators = rules_skeleton::Creates<NamingRule, surveykind::Relate, surveykind::SequenceOperator,
                                          surveykind::FileRegister, surveykind::FileRemover, surveykind::FileMover,
                                          DataEditValidatation, surveykind::DataChecker, surveykind::AssistFileCreater,
                                          surveykind::AssistFileReader, ImageCreater, ImageReader,
                                          ComboSelectDataCreater>;

class Rule : public surveykind::KindRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_river_100
