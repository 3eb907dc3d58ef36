#pragma once
// The delivery and check order of the BORING folder: BORING.XML, then each boring exchange data
// file followed by the logs and drawings related to it, then the unrelated logs and drawings.

#include <list>
#include <set>

#include "core/rules/ipelnasequenceoperator.h"

namespace brisco {
class TreeNode;
}

namespace rules_boring_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;

protected:
    virtual void makePelnaIDList(std::set<unsigned>& ids);
    // The main node of the first BORING folder of the tree; null when there is none.
    virtual brisco::TreeNode* getFindFirstNode();
    virtual bool search(const std::list<brisco::IPelna*>& list, unsigned id);
};

}  // namespace rules_boring_100
