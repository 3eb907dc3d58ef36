#include "rules/rules_cadastre_hnb_200/sequenceoperator.h"

#include "rules/rules_cadastre_hnb_200/cadastretypes.h"

namespace rules_cadastre_hnb_200 {

rules_survey_100::KindSequence SequenceOperator::sequence()
{
    // The records' related entries shown below a survey-info record are passed over.
    return {KIND_FOLDER, KIND_XML, SURVEY_INFO};
}

void SequenceOperator::getFindedId(std::set<unsigned>& ids)
{
    ids.insert(KIND_XML);
    for (unsigned k = 0; k < RESULT_KINDS; ++k) {
        ids.insert(resultRecordOf(k));
        ids.insert(resultFileOf(k));
    }
}

}  // namespace rules_cadastre_hnb_200
