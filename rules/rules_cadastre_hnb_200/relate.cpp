#include "rules/rules_cadastre_hnb_200/relate.h"

namespace rules_cadastre_hnb_200 {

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

bool Relate::relateCheckSender(brisco::IPelna*)
{
    return true;
}

bool Relate::afterUnRelateAction(brisco::IPelna*)
{
    return true;
}

}  // namespace rules_cadastre_hnb_200
