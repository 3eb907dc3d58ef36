/*
 * Defines the newer test module, whose sequence operator answers 20.
 */
#include "newerrules.h"

#include "rules/skeleton/ruleentry.h"

namespace skeleton_newer {

unsigned Sequence::getSpecFolderID()
{
    return 20;
}

}  // namespace skeleton_newer

PELNA_RULE_MODULE(skeleton_newer::Rule)
