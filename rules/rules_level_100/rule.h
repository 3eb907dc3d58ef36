/*
 * Gathers the operator classes of the levelling kind in one list and makes the 1.00 rule from it.
 * ModuleRule supplies the operators of that list, and LevelRule supplies the version and folder
 * model that these operators ask their rule for.
 */
#pragma once
// The rule object of the levelling kind, guideline 1.00; the 1.10 and 2.00 levelling modules make
// the same classes for their rules.

#include "rules/rules_level_100/assistfilereader.h"
#include "rules/rules_level_100/comboselectdatacreater.h"
#include "rules/rules_level_100/datachecker.h"
#include "rules/rules_level_100/dataeditvalidatation.h"
#include "rules/rules_level_100/filemover.h"
#include "rules/rules_level_100/fileregister.h"
#include "rules/rules_level_100/fileremover.h"
#include "rules/rules_level_100/imagecreater.h"
#include "rules/rules_level_100/imagereader.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/namingrule.h"
#include "rules/rules_level_100/relate.h"
#include "rules/skeleton/modulerule.h"
#include "rules/surveykind/assistfilecreater.h"
#include "rules/surveykind/sequenceoperator.h"

namespace rules_level_100 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, ComboSelectDataCreater, surveykind::SequenceOperator,
                                          DataEditValidatation, DataChecker, FileRegister, FileRemover, FileMover,
                                          surveykind::AssistFileCreater, AssistFileReader, ImageCreater, ImageReader>;

// Both bases are needed: levelRuleOf casts the IRule it is given to LevelRule, so without that
// base NamingRule's constructor would raise an exception.
class Rule : public rules_skeleton::ModuleRule<Operators>, public LevelRule {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    // The inherited kindModel() reads this value, and V100 makes it return LEVEL_100.
    LevelVersion levelVersion() const override;
};

}  // namespace rules_level_100
