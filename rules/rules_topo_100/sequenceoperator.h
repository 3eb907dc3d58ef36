#pragma once
// The order of the kind's objects: its management file, then the records and result files of
// the kind folder in tree order, each object once, nothing that hangs directly in a subdivision
// folder.

#include "rules/rules_survey_100/sequenceoperator.h"

namespace rules_topo_100 {

class SequenceOperator : public rules_survey_100::KindSequenceOperator {
public:
    using rules_survey_100::KindSequenceOperator::KindSequenceOperator;

    unsigned getSpecFolderID() override;
    // The listed types: the management file, each class's records and files, DATA and OTHRS.
    void getFindedId(std::set<unsigned>& ids) override;

protected:
    // Found once.
    brisco::TreeNode* getStartNode() override;
    unsigned listObjects(brisco::TreeNode* start, const std::set<unsigned>& ids,
                         std::list<brisco::IPelna*>& out) override;

private:
    brisco::TreeNode* m_baseNode = nullptr;
};

// The node of the first kind folder of the type below the active project's root; null when there
// is none. Raises PelnaCoreException without hierarchy manager.
brisco::TreeNode* findKindFolder(unsigned kindFolderType);

}  // namespace rules_topo_100
