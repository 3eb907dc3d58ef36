#pragma once
// The kind's management data in tree order: the management file, then each result entry with
// its result files, each object once, at its main node.

#include <list>
#include <set>

#include "core/rules/ipelnasequenceoperator.h"

namespace brisco {
class TreeNode;
}

namespace surveykind {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& list) override;
    unsigned getSpecFolderID() override;
    virtual void getFindedId(std::set<unsigned>& ids);

protected:
    // The kind folder's node and the last node before the next kind folder (or the tree's end).
    void getStartEndNodes(brisco::TreeNode** start, brisco::TreeNode** end);
    // Whether an object of the id is listed already: the ids of the list are kept beside it, so
    // that each node of a large kind folder asks one look-up, not a walk of the list.
    bool checkIncluded(const std::set<unsigned>& listed, brisco::IPelna* object);
    brisco::TreeNode* getBaseNode();

private:
    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace surveykind
