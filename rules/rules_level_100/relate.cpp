#include "rules/rules_level_100/relate.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"

namespace rules_level_100 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* acceptor) : IRelate(rule, acceptor) {}

Relate::~Relate() = default;

bool Relate::checkCondition(brisco::IPelna*)
{
    return true;
}

bool Relate::typeCheck(brisco::PELNA_TYPE)
{
    return false;
}

bool Relate::afterUnRelateAction(brisco::IPelna*)
{
    return true;
}

brisco::IPelna* Relate::getInsertPoint(brisco::IPelna* object)
{
    const brisco::PelnaRelate::RelateList related = getAcceptor().getRelateList();
    for (brisco::IPelna* other : related) {
        if (other->getType().pelnaID > object->getType().pelnaID)
            return other;
    }
    return nullptr;
}

}  // namespace rules_level_100
