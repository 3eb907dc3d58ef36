#pragma once
// The objects of the levelling management XML in tree order: the management file, the result
// entries and the result files, each once.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace rules_level_100 {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    void getFindedId(std::set<unsigned>& ids) override;

protected:
    rules_survey_100::KindSequence sequence() override;
    // The kind folder while a last node is found, looked for at each call.
    brisco::TreeNode* getStartNode() override;
    // The kind folder, and the last node before the next kind's folder.
    virtual void getStartEndNodes(brisco::TreeNode** start, brisco::TreeNode** end);
};

}  // namespace rules_level_100
