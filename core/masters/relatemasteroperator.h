#pragma once
// Relation rules between object types, read from the object-type master.

#include <vector>

#include "core/masters/pelnatypemasteroperator.h"

namespace brisco {

class RelateMasterOperator : public PelnaTypeMasterOperator {
public:
    enum RELATE_TYPE { RELATE_NONE = 0, RELATE_OWNER = 1, RELATE_SUB = 2 };

    explicit RelateMasterOperator(IMaster* master);

    // OWNER: the types that `id` lists; SUB: the types that list `id`.
    virtual unsigned getRelateList(unsigned id, RELATE_TYPE type, std::vector<unsigned>& out);
    virtual RELATE_TYPE isOwner(unsigned id);
    // The role of `other` towards `id`.
    virtual RELATE_TYPE isOwnerOrSub(unsigned id, unsigned other);
    virtual unsigned getRelateMax(unsigned owner, unsigned sub);

private:
    bool listsType(const MasterData& entry, unsigned id) const;
};

}  // namespace brisco
