#pragma once
// The objects of the levelling management XML in tree order: the management file, the result
// entries and the result files, each once.

#include <list>
#include <set>

#include "core/rules/ipelnasequenceoperator.h"

namespace brisco {
class TreeNode;
}

namespace rules_level_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;

protected:
    // The kind folder, and the last node before the next kind's folder.
    virtual void getStartEndNodes(brisco::TreeNode** start, brisco::TreeNode** end);
    virtual void getFindedId(std::set<unsigned>& ids);
};

}  // namespace rules_level_100
