#pragma once
// Relations of the levelling objects: every relation is allowed, and related objects stay ordered
// by object type (subdivision folders before result entries), so an undone unrelation puts the
// object back where it stood.

#include "rules/surveykind/relate.h"

namespace rules_level_100 {

class Relate : public surveykind::Relate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    // Before the first related object of a higher type; null (the end) when there is none.
    brisco::IPelna* getInsertPoint(brisco::IPelna* object) override;
};

}  // namespace rules_level_100
