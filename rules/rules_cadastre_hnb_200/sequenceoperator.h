#pragma once
// The cadastral kind's objects in tree order below the kind folder: the kind management file,
// then per result folder its result-information records, each followed by its result files.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace rules_cadastre_hnb_200 {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    // The management file, the 25 record types and the 25 result-file types.
    void getFindedId(std::set<unsigned>& ids) override;

protected:
    rules_survey_100::KindSequence sequence() override;
};

}  // namespace rules_cadastre_hnb_200
