#pragma once
// The rule object of the cadastral survey kind (TISEKI) of the SURVEY 2.00 (HNB) guideline. It
// creates the kind's operators over the HNB survey edition and registers nothing of its own:
// the SURVEY module of the guideline keeps the controllers and the class master.

#include "rules/rules_cadastre_hnb_200/assistfilecreater.h"
#include "rules/rules_cadastre_hnb_200/assistfilereader.h"
#include "rules/rules_cadastre_hnb_200/comboselectdatacreater.h"
#include "rules/rules_cadastre_hnb_200/datachecker.h"
#include "rules/rules_cadastre_hnb_200/dataeditvalidatation.h"
#include "rules/rules_cadastre_hnb_200/filemover.h"
#include "rules/rules_cadastre_hnb_200/fileregister.h"
#include "rules/rules_cadastre_hnb_200/fileremover.h"
#include "rules/rules_cadastre_hnb_200/imagecreater.h"
#include "rules/rules_cadastre_hnb_200/imagereader.h"
#include "rules/rules_cadastre_hnb_200/namingrule.h"
#include "rules/rules_cadastre_hnb_200/relate.h"
#include "rules/rules_cadastre_hnb_200/sequenceoperator.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/skeleton/modulerule.h"

namespace rules_cadastre_hnb_200 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, SequenceOperator, ComboSelectDataCreater, DataChecker,
                                          DataEditValidatation, FileRegister, FileRemover, FileMover, AssistFileCreater,
                                          AssistFileReader, ImageCreater, ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators>, public rules_survey_100::SurveyEditionSource {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;

    // One flag per loaded module: set before a result file's delivery name is to follow the
    // class master's pattern again, cleared by the name computation that reads it.
    bool getGlobalFlag() const { return m_globalFlag; }
    // Answers the previous value.
    bool setGlobalFlag(bool flag);

private:
    bool m_globalFlag = false;
};

// The cadastral rule behind an operator's rule; null for another module's.
Rule* cadastralRule(brisco::IRule* rule);

}  // namespace rules_cadastre_hnb_200
