#pragma once
// The rule object of the topographic kind, guideline 1.00, handed to the core by "getRules"; the
// 1.10 and 2.00 modules keep its classes over their own version.

#include "rules/rules_topo_100/assistfilecreater.h"
#include "rules/rules_topo_100/assistfilereader.h"
#include "rules/rules_topo_100/comboselectdatacreater.h"
#include "rules/rules_topo_100/datachecker.h"
#include "rules/rules_topo_100/dataeditvalidatation.h"
#include "rules/rules_topo_100/filemover.h"
#include "rules/rules_topo_100/fileremover.h"
#include "rules/rules_topo_100/fileregister.h"
#include "rules/rules_topo_100/imagecreater.h"
#include "rules/rules_topo_100/imagereader.h"
#include "rules/rules_topo_100/namingrule.h"
#include "rules/rules_topo_100/relate.h"
#include "rules/rules_topo_100/sequenceoperator.h"
#include "rules/rules_topo_100/toporule.h"
#include "rules/skeleton/ruleentry.h"

namespace rules_topo_100 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, ImageCreater, ImageReader, DataChecker, AssistFileCreater,
                                          AssistFileReader, SequenceOperator, FileRegister, FileRemover,
                                          FileMover, DataEditValidatation, ComboSelectDataCreater>;

class Rule : public TopoRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    const TopoVersion& topoVersion() const override;
};

}  // namespace rules_topo_100
