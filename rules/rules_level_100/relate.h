#pragma once
// Relations of the levelling objects: every relation is allowed.

#include "core/rules/irelate.h"

namespace rules_level_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    bool checkCondition(brisco::IPelna* object) override;
    bool typeCheck(brisco::PELNA_TYPE type) override;
    bool afterUnRelateAction(brisco::IPelna* object) override;
};

}  // namespace rules_level_100
