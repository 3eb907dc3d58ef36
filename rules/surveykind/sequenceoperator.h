#pragma once
// The kind's management data in tree order: the management file, then each result entry with
// its result files, each object once, at its main node.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace surveykind {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    void getFindedId(std::set<unsigned>& ids) override;

protected:
    rules_survey_100::KindSequence sequence() override;
    // The kind folder's main node while the kind's stretch of the tree has a last node.
    brisco::TreeNode* getStartNode() override;
    // Each object at its main node: a result entry related to its subdivision entry also stands
    // below that entry, ahead of its files.
    unsigned listObjects(brisco::TreeNode* start, const std::set<unsigned>& ids,
                         std::list<brisco::IPelna*>& out) override;
    // The kind folder's node and the last node before the next kind folder (or the tree's end).
    void getStartEndNodes(brisco::TreeNode** start, brisco::TreeNode** end);
};

}  // namespace surveykind
