#pragma once
// The rule object of the cadastral survey kind (TISEKI) of the SURVEY 2.00 (HNB) guideline. It
// creates the kind's operators over the HNB survey edition and registers nothing of its own:
// the SURVEY module of the guideline keeps the controllers and the class master.

#include "rules/rules_cadastre_hnb_200/assistfilecreater.h"
#include "rules/rules_cadastre_hnb_200/assistfilereader.h"
#include "rules/rules_cadastre_hnb_200/comboselectdatacreater.h"
#include "rules/rules_cadastre_hnb_200/datachecker.h"
#include "rules/rules_cadastre_hnb_200/dataeditvalidatation.h"
#include "rules/rules_cadastre_hnb_200/imagecreater.h"
#include "rules/rules_cadastre_hnb_200/imagereader.h"
#include "rules/rules_cadastre_hnb_200/namingrule.h"
#include "rules/rules_cadastre_hnb_200/relate.h"
#include "rules/surveykind/filemover.h"
#include "rules/surveykind/fileregister.h"
#include "rules/surveykind/fileremover.h"
#include "rules/surveykind/kindrule.h"
#include "rules/surveykind/sequenceoperator.h"

namespace rules_cadastre_hnb_200 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, surveykind::SequenceOperator, ComboSelectDataCreater,
                                          DataChecker, DataEditValidatation, surveykind::FileRegister, surveykind::RelatedResultRemover,
                                          surveykind::FileMover, AssistFileCreater, AssistFileReader, ImageCreater,
                                          ImageReader>;

// Its naming flag, one per loaded module, is the kinds' (`GlobalFlagSource`): set before a result
// file's delivery name is to follow the class master's pattern again, cleared by the name
// computation that reads it.
class Rule : public surveykind::KindRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    // TISEKI.
    const surveykind::KindModel& kindModel() const override;
};

// The cadastral rule behind an operator's rule; null for another module's.
Rule* cadastralRule(brisco::IRule* rule);

}  // namespace rules_cadastre_hnb_200
