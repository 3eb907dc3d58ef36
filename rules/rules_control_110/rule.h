/*
 * Binds the shared survey-kind operators to one rule object without replacing any of them. What
 * sets this module apart from others built on the same operators therefore lies in the two
 * overrides, which name the survey edition and the kind model.
 */
#pragma once
// The rule object of the control-point kind (KITEN) of guideline 1.10: the kind operators over the
// SURVEY 1.10 edition. The other kind modules are made the same way.

#include "rules/rules_survey_110/rule.h"
#include "rules/skeleton/operators.h"
#include "rules/surveykind/assistfilecreater.h"
#include "rules/surveykind/assistfilereader.h"
#include "rules/surveykind/comboselectdatacreater.h"
#include "rules/surveykind/datachecker.h"
#include "rules/surveykind/dataeditvalidatation.h"
#include "rules/surveykind/filemover.h"
#include "rules/surveykind/fileremover.h"
#include "rules/surveykind/fileregister.h"
#include "rules/surveykind/imagecreater.h"
#include "rules/surveykind/imagereader.h"
#include "rules/surveykind/kindrule.h"
#include "rules/surveykind/namingrule.h"
#include "rules/surveykind/relate.h"
#include "rules/surveykind/sequenceoperator.h"

namespace rules_control_110 {

using Operators = rules_skeleton::Creates<surveykind::NamingRule, surveykind::Relate, surveykind::SequenceOperator, surveykind::FileRegister, surveykind::FileRemover,
                                          surveykind::FileMover, surveykind::DataEditValidatation,
                                          surveykind::DataChecker, surveykind::AssistFileCreater,
                                          surveykind::AssistFileReader, surveykind::ImageCreater, surveykind::ImageReader,
                                          surveykind::ComboSelectDataCreater>;

// An operator that has to differ for this kind is put into the alias above in place of the shared
// one; the base takes the list as its template argument.
class Rule : public surveykind::KindRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    // Returned by reference, so the model has to outlive its callers; an object with static
    // lifetime fits, a local one would not.
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_control_110
