#pragma once
// The objects of the levelling management XML in tree order: the management file, the result
// entries and the result files, each once.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace rules_level_100 {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    unsigned getSpecFolderID() override;
    void getFindedId(std::set<unsigned>& ids) override;

protected:
    // The kind folder, and the last node before the next kind's folder.
    virtual void getStartEndNodes(brisco::TreeNode** start, brisco::TreeNode** end);
    // The kind folder while a last node is found.
    brisco::TreeNode* getStartNode() override;
    // A result entry shown again below its subdivision record is passed over.
    unsigned listObjects(brisco::TreeNode* start, const std::set<unsigned>& ids,
                         std::list<brisco::IPelna*>& out) override;
};

}  // namespace rules_level_100
