#include "rules/rules_level_100/relate.h"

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

}  // namespace rules_level_100
