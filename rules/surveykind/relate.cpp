#include "rules/surveykind/relate.h"

namespace surveykind {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* target) : IRelate(rule, target) {}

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

bool Relate::relateCheckSender(brisco::IPelna*)
{
    return true;
}

}  // namespace surveykind
