#pragma once
// The order of the kind's objects: its management file, then the records and result files of
// the kind folder in tree order, each object once, nothing that hangs directly in a subdivision
// folder.

#include <list>
#include <set>

#include "core/rules/ipelnasequenceoperator.h"

namespace brisco {
class TreeNode;
}

namespace rules_topo_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;

protected:
    // The listed types: the management file, each class's records and files, DATA and OTHRS.
    virtual void getFindedId(std::set<unsigned>& ids);
    // The kind folder's node, found once; null while the project has none.
    brisco::TreeNode* getBaseNode();

private:
    brisco::TreeNode* m_baseNode = nullptr;
};

// The node of the first kind folder of the type below the active project's root; null when there
// is none. Raises PelnaCoreException without hierarchy manager.
brisco::TreeNode* findKindFolder(unsigned kindFolderType);

}  // namespace rules_topo_100
