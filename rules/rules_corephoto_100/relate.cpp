/*
 * Decides by type ID alone: DATASHEET_FOLDER is refused and every other type, unknown ones
 * included, is accepted.
 */
#include "rules/rules_corephoto_100/relate.h"

#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* acceptor) : IRelate(rule, acceptor) {}

Relate::~Relate() = default;

bool Relate::action(unsigned type)
{
    return type != DATASHEET_FOLDER;
}

}  // namespace rules_corephoto_100
