#pragma once
// The cadastral kind's objects in tree order below the kind folder: the kind management file,
// then per result folder its result-information records, each followed by its result files.

#include <list>
#include <set>

#include "core/rules/ipelnasequenceoperator.h"

namespace brisco {
class TreeNode;
}

namespace rules_cadastre_hnb_200 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;
    // The management file, the 25 record types and the 25 result-file types.
    virtual void getFindedId(std::set<unsigned>& ids);

private:
    brisco::TreeNode* m_kindFolder = nullptr;
};

}  // namespace rules_cadastre_hnb_200
