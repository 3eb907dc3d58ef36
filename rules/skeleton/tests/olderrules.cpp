/*
 * Defines the older test module with fixed answers, by which a test can tell its operators from
 * those of a module that links it.
 */
#include "olderrules.h"

#include "rules/skeleton/ruleentry.h"

namespace skeleton_older {

Naming::Naming(brisco::IRule* rule) : INamingRule(rule) {}

std::string Naming::getImageFileName(brisco::IPelna*)
{
    return "OLDER.XML";
}

bool Naming::setImageFileName(brisco::IPelna*, std::string)
{
    return false;
}

Sequence::Sequence(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

unsigned Sequence::getSpecFolderID()
{
    return 10;
}

}  // namespace skeleton_older

PELNA_RULE_MODULE(skeleton_older::Rule)
