#pragma once
// The rule object of the SURVEY 1.00 guideline, handed to the core by "getRules"; the newer
// survey modules and the survey kind modules build on its classes.

#include "rules/rules_survey_100/assistfilecreater.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/comboselectdatacreater.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/dataeditvalidatation.h"
#include "rules/rules_survey_100/filemover.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/imagereader.h"
#include "rules/rules_survey_100/fileregister.h"
#include "rules/rules_survey_100/fileremover.h"
#include "rules/rules_survey_100/namingrule.h"
#include "rules/rules_survey_100/relate.h"
#include "rules/rules_survey_100/sequenceoperator.h"
#include "rules/rules_survey_100/surveyrule.h"

namespace rules_survey_100 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, ComboSelectDataCreater, SequenceOperator,
                                          DataEditValidatation, DataChecker, FileRegister, FileRemover, FileMover,
                                          AssistFileCreater, AssistFileReader, ImageCreater, ImageReader>;

class Rule : public SurveyRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const SurveyEdition& surveyEdition() const override;
};

}  // namespace rules_survey_100
