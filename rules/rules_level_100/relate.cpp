/*
 * Finds the place of a related object by its type number in the acceptor's list.
 */
#include "rules/rules_level_100/relate.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"

namespace rules_level_100 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* acceptor) : surveykind::Relate(rule, acceptor) {}

Relate::~Relate() = default;

brisco::IPelna* Relate::getInsertPoint(brisco::IPelna* object)
{
    const brisco::PelnaRelate::RelateList related = getAcceptor().getRelateList();
    for (brisco::IPelna* other : related) {
        // The strict comparison puts an object behind those of its own type: with 6025 and 6029 in
        // the list, another 6025 goes before 6029.
        if (other->getType().pelnaID > object->getType().pelnaID)
            return other;
    }
    return nullptr;
}

}  // namespace rules_level_100
