/*
 * Accepts each relation put to it and leaves construction to the base class.
 */
#include "rules/rules_photo_100/relate.h"

namespace rules_photo_100 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* acceptor) : IRelate(rule, acceptor) {}

Relate::~Relate() = default;

bool Relate::isEnableRelate(brisco::PelnaRelate&)
{
    return true;
}

}  // namespace rules_photo_100
