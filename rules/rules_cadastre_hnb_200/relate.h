#pragma once
// Relations to cadastral objects: any object may be related (the type test of the base is not
// consulted) and an unrelation needs no follow-up. The relation list keeps the tree order of the
// related objects across folders too, so a relation undone comes back to its place.

#include "rules/surveykind/relate.h"

namespace rules_cadastre_hnb_200 {

class Relate : public surveykind::Relate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    // The first related object that stands after the sender in tree order.
    brisco::IPelna* getInsertPoint(brisco::IPelna* sender) override;
};

}  // namespace rules_cadastre_hnb_200
