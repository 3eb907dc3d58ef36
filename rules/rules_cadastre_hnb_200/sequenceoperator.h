#pragma once
// The cadastral kind's objects in tree order below the kind folder: the kind management file,
// then per result folder its result-information records, each followed by its result files.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace rules_cadastre_hnb_200 {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    unsigned getSpecFolderID() override;
    // The management file, the 25 record types and the 25 result-file types.
    void getFindedId(std::set<unsigned>& ids) override;

protected:
    // Found once.
    brisco::TreeNode* getStartNode() override;
    // The records' related entries shown below a survey-info record are passed over.
    unsigned listObjects(brisco::TreeNode* start, const std::set<unsigned>& ids,
                         std::list<brisco::IPelna*>& out) override;

private:
    brisco::TreeNode* m_kindFolder = nullptr;
};

}  // namespace rules_cadastre_hnb_200
