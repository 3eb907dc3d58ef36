#pragma once
// The order of the kind's objects: its management file, then the records and result files of
// the kind folder in tree order, each object once, nothing that hangs directly in a subdivision
// folder.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace rules_topo_100 {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    // The listed types: the management file, each class's records and files, DATA and OTHRS.
    void getFindedId(std::set<unsigned>& ids) override;

protected:
    rules_survey_100::KindSequence sequence() override;
};

using rules_survey_100::findKindFolder;

}  // namespace rules_topo_100
