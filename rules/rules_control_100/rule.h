/*
 * Assembles the rule object from a list of operator classes and two overrides that supply its
 * data. Operators written with surveykind:: are the shared ones; the unqualified ones are looked
 * up from this namespace outward, so the headers included here decide which class each of them is.
 */
#pragma once
// The rule object of the control-point kind (KITEN) of guideline 1.00: the kind operators over
// the SURVEY 1.00 edition, with this version's section shape and counts.

#include "rules/rules_control_100/comboselectdatacreater.h"
#include "rules/rules_control_100/counts.h"
#include "rules/rules_control_100/dataeditvalidatation.h"
#include "rules/rules_control_100/imagecreater.h"
#include "rules/rules_control_100/imagereader.h"
#include "rules/rules_control_100/oldershape.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/skeleton/operators.h"
#include "rules/surveykind/assistfilecreater.h"
#include "rules/surveykind/filemover.h"
#include "rules/surveykind/kindrule.h"
#include "rules/surveykind/relate.h"
#include "rules/surveykind/sequenceoperator.h"

namespace rules_control_100 {

using Operators = rules_skeleton::Creates<NamingRule, surveykind::Relate, surveykind::SequenceOperator, FileRegister,
                                          FileRemover, surveykind::FileMover, DataEditValidatation,
                                          DataChecker, surveykind::AssistFileCreater, AssistFileReader, ImageCreater, ImageReader,
                                          ComboSelectDataCreater>;

// The base receives the whole operator list as its template argument, so exchanging an operator
// means changing the alias above; the class itself only names the edition and the model.
class Rule : public surveykind::KindRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const surveykind::KindModel& kindModel() const override;
};

}  // namespace rules_control_100
